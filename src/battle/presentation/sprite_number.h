#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// One digit, as a picture on the image of its object.
class SpriteNumber : public Component {
 public:
  std::vector<Sprite> sprites;

  // A number without a sprite shows the nearest that has one.
  void SetNumber(int num);

 private:
  void OnWake() override;

  Ref<Image> image;
};
