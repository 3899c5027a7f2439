#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "platform/images.h"

// Tries texture atlas packing: packs its textures into atlases, says how long each took, and can show its images cut
// from the first atlas.
class TestAtach : public Component {
 public:
  static constexpr int kAtlasSide = 2048;
  static constexpr int kPadding = 2;
  static constexpr Vec2 kPivot{0.5f, 0.2f};

  Ref<Text> timeText;
  std::vector<platform::Bitmap> texs;
  std::vector<Ref<Image>> img;
  std::vector<Rect> rects;  // Of each texture in the first atlas, in fractions of it, y up.
  std::vector<std::shared_ptr<Texture>> atlases;
  int packing_num = 1;

  void Packing();
  void ChangeAtach();
  // The sprite of that name among those of the resource folder, or none.
  static Sprite Load(std::string_view resourceFile, std::string_view spriteName);

 private:
  // Shelves from the top, in the order given; a texture that fits nowhere is left out with a warning.
  std::vector<Rect> Pack(platform::Bitmap& atlas) const;
};
