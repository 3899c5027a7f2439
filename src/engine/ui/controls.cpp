/*
 * Toggles and sliders work alike: a tap or drag ends in the same setter that code calls, which
 * stores the value, updates what is shown and then tells the listeners. A toggle group is just a
 * shared list that its toggles edit, and a toggle going on switches the others off through their
 * own setters.
 */
#include "engine/ui/controls.h"

#include <cmath>

#include "engine/render/canvas.h"
#include "engine/ui/image.h"

namespace engine {

void Toggle::OnWake() {
  if (mark) mark->SetActive(on_);
}

// The others of the group go off, and say so, before this one says that it is on.
void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (mark) mark->SetActive(on);
  if (on && group_) {
    // Walks a copy, since a listener may call SetGroup() and change the list meanwhile.
    for (const auto& other : std::vector(group_->toggles_)) {
      if (other && other.Get() != this) other->SetOn(false);
    }
  }
  onValueChanged.Invoke(on);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  if (group_) std::erase(group_->toggles_, Ref<Toggle>(this));
  group_ = group;
  if (!group) return;
  std::erase(group->toggles_, Ref<Toggle>());
  const auto others = group->toggles_;
  group->toggles_.emplace_back(this);
  for (const auto& other : others) {
    if (on_ && other) other->SetOn(false);
  }
}

void Toggle::OnPointer(PointerAction action, const PointerData& /*pointer*/) {
  if (action != PointerAction::Click || !IsUsable()) return;
  // A tap on the toggle that is on then asks for on again, which SetOn() ignores.
  const bool staysOn = group_ && !group_->allowSwitchOff;
  SetOn(staysOn || !on_);
}

void Slider::OnWake() { ShowValue(); }

void Slider::SetValue(float value) {
  // Rounds before it clamps, so an end need not be whole: between 0 and 2.5, 2.6 rounds to 3 and
  // is held at 2.5.
  const float held = std::isnan(value) ? min_ : Clamp(wholeNumbers ? std::nearbyint(value) : value, min_, max_);
  const bool changed = std::exchange(value_, held) != held;
  ShowValue();
  if (changed) onValueChanged.Invoke(held);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Holds the old value to the new ends, and tells the listeners if that moves it.
  SetValue(value_);
}

void Slider::ShowValue() {
  const float fraction = Fraction(value_ - min_, max_ - min_);
  if (fill) fill->fillAmount = fraction;
  if (handle) handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

Look Slider::CurrentLook() const { return handle && !IsInteractable() ? Selectable::CurrentLook() : Look{}; }

bool Slider::Handles(PointerAction action) const {
  return handle && action != PointerAction::Drop && action != PointerAction::Scroll;
}

void Slider::OnPointer(PointerAction action, const PointerData& pointer) {
  if ((action != PointerAction::Down && action != PointerAction::Drag) || !IsUsable()) return;
  const SceneObject& track = *handle->Parent();
  const float along = ScreenToLocal(track, pointer.position).x - track.LocalRect().x;
  SetValue(Lerp(min_, max_, Fraction(along, track.LocalRect().width)));
}

}  // namespace engine
