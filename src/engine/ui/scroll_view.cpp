/*
 * Scrolls a content object inside its parent's rectangle by changing its anchored position along
 * one axis. Pointer events move it at once and add up how far the frame's drags went. The late
 * update turns that sum into a speed, glides on after release, places the thumb and reports
 * changes to listeners. Offsets are measured from the content's left or bottom edge, and MoveTo is
 * where they are held within its range.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr float kSpeedLeftAfterASecond = 0.08f;
constexpr float kSlowestGlide = 8;
// How much of the speed comes from the latest frame of a drag.
constexpr float kLatestFrameWeight = 0.5f;
constexpr float kShortestThumb = 40;
// Rounding never keeps an end from being reached.
constexpr float kEndTolerance = 0.01f;

}  // namespace

Vec2 ScrollView::Overhang() const {
  return glm::max(content->LocalRect().Size() - content->Parent()->LocalRect().Size(), Vec2(0));
}

Vec2 ScrollView::Offset() const {
  return content->Parent()->LocalRect().Min() - Vec2(content->LocalPosition()) - content->LocalRect().Min();
}

// A content that fits rests at the top left.
Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 overhang = Overhang();
  const Vec2 offset = Offset();
  Vec2 position(0, 1);
  for (const int axis : {0, 1}) {
    if (overhang[axis] <= kEndTolerance) continue;
    if (offset[axis] < kEndTolerance) {
      position[axis] = 0;
    } else {
      position[axis] = offset[axis] > overhang[axis] - kEndTolerance ? 1 : offset[axis] / overhang[axis];
    }
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  // A pending layout is carried out first, since Overhang would otherwise be measured without
  // newly added children.
  if (content->TakeLayoutRequest()) LayOutNow(*content);
  speed_ = 0;
  MoveTo(position[Axis()] * Overhang()[Axis()]);
}

void ScrollView::MoveTo(float offset) {
  const int axis = Axis();
  const float excess = content->LocalRect().Size()[axis] - content->Parent()->LocalRect().Size()[axis];
  // A vertical content that fits has a negative excess and rests on it: 300 in a view of 500 gives
  // -200, which brings the top edges together.
  const float resting = direction == Direction::Vertical ? excess : 0;
  const float held = excess > 0 ? Clamp(offset, 0.0f, excess) : resting;
  if (held != offset) speed_ = 0;

  // Moving the content by step lowers Offset by the same amount, which leaves it at held.
  const float step = Offset()[axis] - held;
  if (std::abs(step) < kEndTolerance) return;
  Vec2 position = content->Anchoring().position;
  position[axis] += step;
  content->SetAnchoredPosition(position);
}

bool ScrollView::Handles(PointerAction action) const {
  using enum PointerAction;
  return content && (action == BeginDrag || action == Drag || action == EndDrag || action == Scroll);
}

void ScrollView::OnPointer(PointerAction action, const PointerData& pointer) {
  const int axis = Axis();
  if (action == PointerAction::Drag) {
    const SceneObject& view = *content->Parent();
    // Two converted points are subtracted, so the view's scale counts and its position cancels
    // out.
    const Vec2 step = ScreenToLocal(view, pointer.position) - ScreenToLocal(view, pointer.position - pointer.delta);
    draggedThisFrame_ += step[axis];
    MoveTo(Offset()[axis] - step[axis]);
  } else if (action == PointerAction::Scroll) {
    // An ordinary wheel moves a row too.
    const float step = axis == 0 && pointer.delta.x == 0 ? -pointer.delta.y : pointer.delta[axis];
    speed_ = 0;
    MoveTo(Offset()[axis] - step);
  } else {
    dragging_ = action == PointerAction::BeginDrag;
  }
}

void ScrollView::OnDisable() {
  dragging_ = false;
  speed_ = 0;
}

// Also brings back a content that has shrunk or been moved past its edges.
void ScrollView::Glide() {
  const float seconds = Time::RealDelta();
  const float dragged = std::exchange(draggedThisFrame_, 0);
  float step = 0;
  // A drag that ended within this frame still counts. A pointer held still halves the speed each
  // frame, so a pause before release leaves little glide.
  if (dragging_ || dragged != 0) {
    if (seconds > 0) speed_ = Lerp(speed_, dragged / seconds, kLatestFrameWeight);
  } else {
    const bool caught = Input::PointerPressed() && ScreenRectOf(Object()).Contains(Input::PointerPosition());
    // Raising to the elapsed time keeps the decay independent of the frame rate: 1000 falls to 80
    // after one second and to 6.4 after two, which is below the slowest glide and becomes 0.
    speed_ = caught || std::abs(speed_) < kSlowestGlide ? 0 : speed_ * std::pow(kSpeedLeftAfterASecond, seconds);
    step = speed_ * seconds;
  }
  MoveTo(Offset()[Axis()] - step);
}

void ScrollView::ShowThumb() {
  const int axis = Axis();
  const float overhang = Overhang()[axis];
  thumb->SetActive(overhang > kEndTolerance);
  if (!thumb->IsActiveSelf()) return;
  const float track = thumb->Parent()->LocalRect().Size()[axis];
  const float seen = 1 - overhang / content->LocalRect().Size()[axis];

  AnchoredRect rect = thumb->Anchoring();
  rect.anchorMin[axis] = rect.anchorMax[axis] = rect.pivot[axis] = 0;
  // A view of 400 on a content of 1000 sees 0.4 of it, so a track of 400 gets a thumb of 160. The
  // outer min keeps the thumb within a track shorter than its least length.
  rect.sizeDelta[axis] = std::min(track, std::max(track * seen, kShortestThumb));
  rect.position[axis] = (track - rect.sizeDelta[axis]) * NormalizedPosition()[axis];
  thumb->SetAnchoring(rect);
}

void ScrollView::OnLateUpdate() {
  if (!content) return;
  Glide();
  if (thumb) ShowThumb();
  // reportedOverhang_ starts at -1, which Overhang cannot return, so the first update with a
  // content reports.
  if (Offset() == reportedOffset_ && Overhang() == reportedOverhang_) return;
  reportedOffset_ = Offset();
  reportedOverhang_ = Overhang();
  onValueChanged.Invoke(NormalizedPosition());
}

}  // namespace engine
