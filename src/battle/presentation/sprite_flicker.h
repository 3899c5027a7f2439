#pragma once

#include "engine/prelude.h"
#include "foundation/core/managed_update.h"

// Blinks the sprite of its object, and leaves it alone between blinks.
class SpriteFlicker : public ManagedUpdateBehavior {
 public:
  static Ref<SpriteFlicker> DoFlicker(const Ref<SceneObject>& go, float t, float delay);
  static void Stop(const Ref<SceneObject>& go);

  // A `t` of 0 keeps the earlier stop time; without one it blinks until it is stopped.
  void DoFlicker(float t, float delay);
  void UpdateMe() override;

 private:
  void OnWake() override;
  void OnDestroy() override { Restore(); }
  void Restore();

  Ref<SpriteRenderer> spriteRenderer;
  bool doFlicker = false;
  bool flickOn = false;  // The sprite is blinked out.
  float startAlpha = 1;
  double startTime = 0;
  double stopTime = 0;
};
