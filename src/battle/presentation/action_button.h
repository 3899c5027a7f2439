#pragma once

#include "battle/presentation/flick_arrow.h"

// One arrow of the flick overlay, repeated in the status menu. A tap on it is that flick, and it glows while its action
// is the one that will be sent.
class ActionButton : public Component {
 public:
  FlickArrow::Direction direction = FlickArrow::Direction::LEFT;
  Ref<FlickArrow> overlay;
  Ref<Button> button;
  Ref<SceneObject> glow;

  void Choose() { overlay->FlickEvent(direction); }

 private:
  void OnLateUpdate() override;
  bool IsPending() const;
};
