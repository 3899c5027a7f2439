#pragma once

#include "engine/prelude.h"
#include "engine/ui/scroll_view.h"

// Shows its sign while a row goes on past the right edge of its view, so that a cut-off column reads as "there is
// more this way"; at the row's end the sign goes.
class MoreToTheRight : public Component {
 public:
  Ref<ScrollView> view;
  Ref<SceneObject> sign;

 private:
  void OnWake() override;
  void Follow(Vec2 position);
};
