#pragma once

#include "engine/prelude.h"

class SpriteNumber;

// The large digit that counts the seconds of a turn's input.
class UICountDown : public Component {
 public:
  // The last digit, 0, stays until Hide.
  void StartCount(int secs);
  void Hide();

 private:
  void OnWake() override;
  Sequence Count(int secs);

  Ref<SpriteNumber> spriteNumber_;
};
