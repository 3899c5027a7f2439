#include "foundation/core/widgets/animated_widgets.h"

#include "engine/assets/component_registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

void AnimatedImage::OnStart() {
  EveryFrame(this, [this, image = Object().Get<Image>()] { Advance(image); });
}

void AnimatedImage::Advance(const Ref<Image>& image) {
  if (!image || Frames.empty() || !Time::HasReached(Time::Now(), nextFrame_)) return;
  currentFrame_ %= Frames.size();
  image->sprite = Frames[currentFrame_++];
  nextFrame_ = Time::Now() + frameTime;
}

void AnimationRemover::OnEndAnimation() {
  if (callback_) Contained(callback_);
  (deletableObject ? *deletableObject : Object()).Destroy();
}

void AnimationRemover::OnMessage(std::string_view name, std::string_view) {
  if (name == "OnEndAnimation") OnEndAnimation();
}

void IconPage::ValueChange(float value) { iconPage->Get<Graphic>()->opacity = value; }

void IconPage::Blink() {
  Tween::Value(this, 0, 1, [this](float value) { ValueChange(value); }).Then(this, [this] { Blink(); });
}

void RegisterAnimatedWidgets() {
  RegisterComponent<AnimatedImage>("AnimatedImage", [](AnimatedImage& image, const Fields& fields) {
    fields.Read("Frames", image.Frames);
    fields.Read("frameTime", image.frameTime);
  });
  RegisterComponent<AnimationRemover>("AnimationRemover", [](AnimationRemover& remover, const Fields& fields) {
    fields.Read("deletableObject", remover.deletableObject);
  });
  RegisterComponent<IconPage>("IconPage",
                              [](IconPage& icon, const Fields& fields) { fields.Read("iconPage", icon.iconPage); });
}
