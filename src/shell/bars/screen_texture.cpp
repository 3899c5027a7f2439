#include "shell/bars/screen_texture.h"

#include "engine/ui/image.h"

namespace legacy_header {

void ScreenTexture::OnWake() {
  image_ = Object().GetOrAdd<Image>();
  Object().SetAnchors({0, 1}, {0, 1});
  Apply();
}

void ScreenTexture::SetTexture(Sprite picture) {
  texture = std::move(picture);
  Apply();
}

void ScreenTexture::SetInset(Inset inset) {
  pixelInset = inset;
  Apply();
}

void ScreenTexture::SetOn(bool on) {
  isOn = on;
  Apply();
}

void ScreenTexture::SetRotation(float degrees) {
  clockwiseDegrees = degrees;
  Apply();
}

// The object's pivot is its middle, so that a turn keeps the rectangle where it was.
void ScreenTexture::Apply() {
  if (!image_) return;
  image_->sprite = texture;
  image_->SetEnabled(isOn);
  Object().SetAnchoredPosition({pixelInset.x + pixelInset.width / 2, -(pixelInset.y + pixelInset.height / 2)});
  Object().SetSize({pixelInset.width, pixelInset.height});
  Object().SetLocalRotation(Euler({0, 0, -clockwiseDegrees}));
}

}  // namespace legacy_header
