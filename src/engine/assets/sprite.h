#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "platform/images.h"

namespace engine {

// A picture of a known size that sprites share. It may be filled later; until then it draws nothing.
class Texture {
 public:
  explicit Texture(Vec2 size, std::shared_ptr<const platform::Picture> picture = nullptr)
      : size_(size), picture_(std::move(picture)) {}

  Vec2 Size() const { return size_; }
  const std::shared_ptr<const platform::Picture>& Picture() const { return picture_; }
  bool IsFilled() const { return picture_ != nullptr; }
  // Asks for the picture to be made ready ahead of its first showing, on other threads.
  void Prepare() const;

  // Takes the bitmap's size too. Every sprite on the texture shows it from now on.
  void Fill(platform::Bitmap bitmap);
  // The same for an image file of pixels of that size: a file's pixels may be given back while they are not shown,
  // and read again from it when they are.
  void Fill(std::string file, Vec2 size);
  void Clear() { picture_.reset(); }

 private:
  Vec2 size_;
  std::shared_ptr<const platform::Picture> picture_;
};

// Distances inward from four edges.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  bool operator==(const Insets&) const = default;
};

// A part of a texture and how to place it. Copies are cheap and share the texture; one without a texture is "no
// sprite".
struct Sprite {
  std::shared_ptr<Texture> texture;
  Rect part{0, 0, 1, 1};  // In fractions of the texture, y up.
  Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;
  Insets slice;      // The borders that keep their size when an Image stretches it.
  std::string name;  // Without its folder.

  explicit operator bool() const { return texture != nullptr; }
  // In pixels.
  Vec2 Size() const { return texture ? texture->Size() * part.Size() : Vec2(0); }
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
