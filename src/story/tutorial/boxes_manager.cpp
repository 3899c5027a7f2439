/*
 * Keeps one highlight on screen by hiding every box before showing the next, while each box's own
 * animation component bobs it through its anchors.
 */
#include "story/tutorial/boxes_manager.h"

namespace {

RunState<bool> greetingArrow;

}  // namespace

bool& BoxesManager::mustShowGreetingArrow() { return *greetingArrow; }

void BoxesManager::OnStart() {
  HideAllBoxes();
  HideJobImage();
}

void BoxesManager::HideAllBoxes() {
  for (const auto& box : boxes) {
    // Entries may be empty, as None's is allowed to be, and are skipped.
    if (box) box->SetActive(false);
  }
}

void BoxesManager::ShowBox(Boxes box) {
  HideAllBoxes();
  // The enum value is the index; at() throws if the list is shorter.
  const auto& shown = boxes.at(static_cast<std::size_t>(box));
  if (shown) shown->SetActive(true);
}

void BoxesManager::ShowJobImage() { jobImage->SetActive(true); }

void BoxesManager::HideJobImage() { jobImage->SetActive(false); }

void BoxAnimationController::OnStart() {
  const AnchoredRect& rect = Object().Anchoring();
  min = rect.anchorMin;
  max = rect.anchorMax;
  difference = kBob;
}

void BoxAnimationController::CountToSkip() {
  if (++count < kFramesPerBob) return;
  count = 0;
  isSwiped = !isSwiped;
}

void BoxAnimationController::OnUpdate() {
  if (++count >= kFramesPerBob) {
    count = 0;
    const bool wasSwiped = isSwiped;
    isSwiped = !isSwiped;
    const Vec2 offset = wasSwiped ? -difference : difference;
    AnchoredRect rect = Object().Anchoring();
    rect.anchorMin = min + offset;
    rect.anchorMax = max + offset;
    Object().SetAnchoring(rect);
  }
  // The moved anchors become the next base, so the offsets cancel: +0.005 on the 20th update,
  // -0.005 on the 40th.
  const AnchoredRect& rect = Object().Anchoring();
  min = rect.anchorMin;
  max = rect.anchorMax;
}
