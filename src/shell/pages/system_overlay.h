#pragma once

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/scene/find.h"

// Marks a panel that a phone's system would show over the game: its keyboard, its store. The back key is the panel's.
class SystemOverlay : public Component {
 public:
  static bool IsAnyShowing() { return static_cast<bool>(FindComponent<SystemOverlay>()); }

  Event<> onBack;

 private:
  // Late, so that the updates of this frame still see the panel and leave the key alone.
  void OnLateUpdate() override {
    if (Input::KeyPressed(Key::Back)) onBack.Invoke();
  }
};
