#pragma once

#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "platform/images.h"

namespace skeleton {

// A picture that can be edited: pieces are cut out of one and written into another. Positions count from the
// bottom-left corner, as a texture's do.
class Pixels {
 public:
  Pixels() = default;
  Pixels(int width, int height);
  explicit Pixels(platform::Bitmap bitmap);

  int Width() const { return bitmap_.width; }
  int Height() const { return bitmap_.height; }
  const platform::Bitmap& Bitmap() const { return bitmap_; }

  // Whether a block lies wholly inside.
  bool Contains(int x, int y, int width, int height) const;
  // Both throw for a block that does not lie wholly inside.
  Pixels Block(int x, int y, int width, int height) const;
  void SetBlock(int x, int y, const Pixels& block);

  // Each new pixel blends the four nearest of the old ones.
  Pixels ResizedBilinear(int width, int height) const;

 private:
  std::uint8_t* At(int x, int y);
  const std::uint8_t* At(int x, int y) const;

  platform::Bitmap bitmap_;
};

// A sprite over a rectangle of a texture, in pixels from its bottom-left corner. The pivot is a fraction of the sprite.
engine::Sprite SpriteOver(std::shared_ptr<engine::Texture> texture, engine::Rect pixels, engine::Vec2 pivot,
                          float pixelsPerUnit, std::string name);

}  // namespace skeleton
