#pragma once

#include "engine/prelude.h"

namespace engine {
class Graphic;
}

// Fades the alpha of the graphic and the canvas group on its object, fast at first and landing exactly on the target.
// One that is placed in a scene plays its fade as it starts.
class MyTween : public Component {
 public:
  float targetAlpha = 0;
  float fadeSpeed = 0;  // The fade's length in seconds.
  float currentAlpha = 0;

  // Goes on from the alpha that the object's last fade left.
  static void FadeAlpha(const Ref<SceneObject>& object, float target, float seconds);
  void StartFade(float target, float seconds);

 private:
  void OnWake() override;
  void OnStart() override;
  void Step();

  Ref<Graphic> graphic_;
  Ref<CanvasGroup> canvasGroup_;
  float t_ = 0;
};
