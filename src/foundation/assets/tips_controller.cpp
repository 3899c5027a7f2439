#include "foundation/assets/tips_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace {

constexpr float kSecondsPerTip = 10;

}  // namespace

Sequence TipsController::ShowTips() {
  for (;; NextSprite()) {
    tipsDisplay->image->sprite = tipsImage.at(displayedSprite);
    co_await Seconds(kSecondsPerTip);
  }
}

void TipsController::ChangeToNextTip() {
  if (tipsImage.empty()) return;
  StopAllSequences();
  NextSprite();
  Run(ShowTips());
}
