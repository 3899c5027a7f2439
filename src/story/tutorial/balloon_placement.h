#pragma once

#include "engine/prelude.h"

class TutorialController;

// Keeps the narrator's balloon clear of what she talks about. In battle it stands on its window's line, over the status
// menu; in the matching room it hangs under the line, over the held chat, so that at the low height the ready button
// above the chat stays in sight.
class BalloonPlacement : public Component {
 public:
  Ref<TutorialController> controller;

 private:
  void OnLateUpdate() override;

  int hangs_ = -1;  // Unknown until the first frame.
};
