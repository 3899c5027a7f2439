#include "gear/common/more_to_the_right.h"

namespace {

// Less than this hidden is no more to see.
constexpr float kUnseenAtLeast = 2;

}  // namespace

void MoreToTheRight::OnWake() {
  sign->SetActive(false);
  view->onValueChanged.Add(this, &MoreToTheRight::Follow);
}

void MoreToTheRight::Follow(Vec2 position) {
  const float hidden = view->content->LocalRect().width - view->Object().LocalRect().width;
  sign->SetActive(hidden >= kUnseenAtLeast && position.x < 1);
}
