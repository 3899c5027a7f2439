/*
 * Shows a countdown as a sprite number that punches its scale at each step, with the image enabled
 * from StartCount until Hide.
 */
#include "battle/presentation/ui_count_down.h"

#include "battle/presentation/sprite_number.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace {

constexpr Vec3 kPunch{1.5f, 1.5f, 0};
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void UICountDown::OnWake() {
  spriteNumber_ = Object().GetOrAdd<SpriteNumber>();
  Hide();
}

void UICountDown::Hide() {
  StopAllSequences();
  Object().Get<Image>()->SetEnabled(false);
}

void UICountDown::StartCount(int secs) {
  Object().Get<Image>()->SetEnabled(true);
  Run(Count(secs));
}

Sequence UICountDown::Count(int secs) {
  // Zero counts as a step: 3 seconds give 3, 2, 1, 0.
  for (int left = secs; left >= 0; --left) {
    spriteNumber_->SetNumber(left);
    Tween::PunchScale(Object(), kPunch, {.time = kPunchSeconds});
    co_await Seconds(1);
  }
}
