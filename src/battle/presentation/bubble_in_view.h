#pragma once

#include "engine/prelude.h"

// Slides a unit's chat bubble sideways so that it stays on the screen, with its tail still pointing at the speaker.
class BubbleInView : public Component {
 public:
  Ref<SceneObject> balloon;
  Ref<SceneObject> tail;
  float margin = 8;      // Screen pixels left free at the edge.
  float tailInset = 24;  // Canvas pixels between the tail and the balloon's end.

 private:
  void OnLateUpdate() override;

  float shift_ = 0;  // Of the balloon, in its canvas's pixels.
};
