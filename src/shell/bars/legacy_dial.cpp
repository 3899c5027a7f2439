/*
 * Draws the oldest header's level dial: its face, the needle and the level's digits. Each part
 * keeps design-pixel measures and multiplies them by the header's ratio on every late update, so
 * the dial follows a change of scale without being told. The needle's percentage and the level are
 * plain state that the next late update turns into a picture.
 */
#include "shell/bars/header_pictures.h"
#include "shell/bars/legacy_header.h"
#include "shell/bars/number_textures.h"

namespace legacy_header {

namespace {

constexpr Inset kBase{0, 0, 102, 98};
constexpr float kNumberLeft = 30;  // The level is centred on it.
constexpr float kNumberTop = 30;
constexpr float kDigitWidth = 16;
constexpr float kDigitHeight = 24;

}  // namespace

void LvBase::OnLateUpdate() { _texture->SetInset(kBase.Scaled(_header->GetHeaderRatio())); }

void LvGauge::OnStart() {
  Log::Info("LvGauge: Start");
  Log::Info("LvGauge: Ready");
}

void LvGauge::OnLateUpdate() {
  const float r = _header->GetHeaderRatio();
  texture->SetOn(_header->isHeader() && r != 0);
  // While off, the needle keeps its old angle; both angle and place are computed afresh once it is
  // on again.
  if (!texture->isOn) return;
  // Goes in a straight line from the start angle at 0 percent to the end angle at 100; 50 gives
  // the angle halfway.
  rotAngle = rotAngleStart - (rotAngleStart - rotAngleEnd) * percent / 100;
  pivotPoint = {r * diameter / 2 + r * x, r * diameter / 2 + r * y};
  texture->SetInset({r * x, r * y, r * diameter, r * diameter});
  texture->SetRotation(rotAngle);
}

void LvScore::OnStart() {
  Log::Info("LvScore: Start");
  for (std::size_t i = 0; i < digits_.size(); ++i) {
    digits_[i] = Object().AddChild(fmt::format("Digit{}", i)).Add<ScreenTexture>();
    digits_[i]->SetOn(false);
  }
  _score = 1;
  Log::Info("LvScore: Ready");
}

void LvScore::OnLateUpdate() {
  const float r = _header->GetHeaderRatio();
  const std::vector<int> digits = bars::DigitsOf(_score);
  // Starts at the number's right end, since digits come units first and the loop steps left before
  // placing each one. At ratio 1 two digits start from 30 + 8 * 2 = 46 and land at 30 and 14,
  // which centres them on 30.
  Inset place{r * kNumberLeft + r * kDigitWidth / 2 * static_cast<float>(digits.size()), r * kNumberTop,
              r * kDigitWidth, r * kDigitHeight};
  for (std::size_t i = 0; i < digits_.size(); ++i) {
    digits_[i]->SetOn(i < digits.size());
    // Slots past the number's length are only switched off, so a shorter level leaves no old digit
    // behind.
    if (i >= digits.size()) continue;
    place.x -= place.width;
    digits_[i]->SetTexture(_header->GetNumberTextureWhite(digits[i]));
    digits_[i]->SetInset(place);
  }
}

void Level::OnStart() {
  Log::Info("Level: Start");
  Log::Info("Level: Ready");
}

}  // namespace legacy_header
