#include "foundation/core/widgets/my_tween.h"

#include "engine/render/canvas.h"
#include "engine/ui/graphic.h"

void MyTween::FadeAlpha(const Ref<SceneObject>& object, float target, float seconds) {
  object->GetOrAdd<MyTween>()->StartFade(target, seconds);
}

void MyTween::StartFade(float target, float seconds) {
  t_ = 0;
  targetAlpha = target;
  fadeSpeed = seconds;
}

void MyTween::OnWake() {
  graphic_ = Object().Get<Graphic>();
  canvasGroup_ = Object().Get<CanvasGroup>();
  if (canvasGroup_) {
    currentAlpha = canvasGroup_->alpha;
  } else if (graphic_) {
    currentAlpha = graphic_->color.a;
  }
}

void MyTween::OnStart() {
  EveryFrame(this, [this] {
    if (t_ < 1) Step();
  });
}

void MyTween::Step() {
  t_ = fadeSpeed > 0 ? t_ + Time::Delta() / fadeSpeed : 1;
  currentAlpha = t_ < 1 ? Lerp(currentAlpha, targetAlpha, t_) : targetAlpha;
  if (graphic_) graphic_->SetAlpha(currentAlpha);
  if (canvasGroup_) canvasGroup_->alpha = currentAlpha;
}
