/*
 * Each late update measures the balloon's edges through the main camera, finds the sideways shift
 * that keeps them within the margins, and moves the tail the opposite way. The shift is kept
 * between frames because the next measurement already contains it.
 */
#include "battle/presentation/bubble_in_view.h"

#include <algorithm>

#include "battle/presentation/into_view.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"

void BubbleInView::OnLateUpdate() {
  const auto camera = Camera::Main();
  if (!camera || !balloon->IsActiveInScene()) return;
  const Rect area = balloon->LocalRect();
  const auto seenAt = [&](float x) { return camera->WorldToScreen(balloon->ToWorld({x, area.Center().y, 0})).x; };
  const float left = seenAt(area.x);
  const float right = seenAt(area.Max().x);
  // Edges that coincide or are swapped would make the scale below infinite or negative.
  if (right <= left) return;

  // Measured where the balloon stands now, then taken back to where it stands unshifted.
  const float pixelsPerScreenPixel = area.width / (right - left);
  // A balloon 200 canvas pixels wide and seen 100 wide gives a factor of 2, so a shift of 30 is 15
  // on the screen.
  const float shiftSeen = shift_ / pixelsPerScreenPixel;
  shift_ = ShiftIntoSpan(left - shiftSeen, right - shiftSeen, margin, ScreenSize().x - margin) * pixelsPerScreenPixel;

  balloon->SetAnchoredPosition({shift_, balloon->Anchoring().position.y});
  // With a width of 200 and an inset of 24 the tail can go 76 either way: a shift of 30 puts it at
  // -30, a shift of 90 stops it at -76.
  const float reach = std::max(0.0f, area.width / 2 - tailInset);
  tail->SetAnchoredPosition({std::clamp(-shift_, -reach, reach), tail->Anchoring().position.y});
}
