#pragma once

#include <cstdint>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/scene/find.h"

// Marks a panel that a phone's system would show over the game: its keyboard, its store, its question whether to
// leave. The back key is the panel's, once it is shown: the press that opened it does not also close it.
class SystemOverlay : public Component {
 public:
  static bool IsAnyShowing() { return static_cast<bool>(FindComponent<SystemOverlay>()); }

  Event<> onBack;

 private:
  void OnEnable() override { shownOn_ = Time::FrameCount(); }
  // Late, so that the updates of this frame still see the panel and leave the key alone.
  void OnLateUpdate() override {
    if (Input::KeyPressed(Key::Back) && Time::FrameCount() != shownOn_) onBack.Invoke();
  }

  std::int64_t shownOn_ = 0;
};
