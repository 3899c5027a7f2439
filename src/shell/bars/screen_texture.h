#pragma once

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

namespace legacy_header {

// A rectangle in pixels from the top left of the header, y downward, as the oldest header lays itself out.
struct Inset {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Inset Scaled(float r) const { return {x * r, y * r, width * r, height * r}; }
  bool operator==(const Inset&) const = default;
};

// A texture drawn at a pixel rectangle from its parent's top left corner, and turned about its middle. It draws with
// an image on its own object.
class ScreenTexture : public Component {
 public:
  Sprite texture;
  Inset pixelInset;
  bool isOn = true;
  float clockwiseDegrees = 0;  // About the rectangle's middle.

  void SetTexture(Sprite picture);
  void SetInset(Inset inset);
  void SetOn(bool on);
  void SetRotation(float degrees);

 private:
  void OnWake() override;
  void Apply();

  Ref<Image> image_;
};

}  // namespace legacy_header
