#include "engine/ui/button.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

constexpr Color kPressedShade{0.8f, 0.8f, 0.8f, 1};
constexpr Color kDimmedShade{0.5f, 0.5f, 0.5f, 1};
// A pressed control gets this much shorter along its longer side, but no smaller than the scale.
constexpr float kGive = 9;
constexpr float kSmallestPressedScale = 0.94f;
// A taller one is a backdrop that closes something, and does not give.
constexpr float kTallestGiving = 480;

}  // namespace

bool Selectable::IsUsable() const {
  if (!IsLive() || !interactable_) return false;
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const auto group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

bool Selectable::IsPressed() const { return Pointer::ClickCandidate().Get() == &Object() && IsUsable(); }

Look Selectable::CurrentLook() const {
  if (!interactable_) return {kDimmedShade};
  const Rect& area = Object().LocalRect();
  if (!IsPressed() || area.height > kTallestGiving) return {};
  return {kPressedShade, std::max(kSmallestPressedScale, 1 - kGive / std::max({area.width, area.height, kGive}))};
}

const Sprite& Selectable::SpriteOf(const Image& shown) const { return shown.sprite; }

bool Selectable::Handles(PointerAction action) const {
  return action == PointerAction::Down || action == PointerAction::Up || action == PointerAction::Click;
}

void Button::Click() {
  if (IsUsable()) onClick.Invoke();
}

// A sprite for the state takes the place of the shade.
Look Button::CurrentLook() const {
  Look look = Selectable::CurrentLook();
  if (IsInteractable() ? pressedSprite : disabledSprite) look.shade = colors::kWhite;
  return look;
}

const Sprite& Button::SpriteOf(const Image& shown) const {
  if (&shown != image.Get()) return shown.sprite;
  if (disabledSprite && !IsInteractable()) return disabledSprite;
  return pressedSprite && IsPressed() ? pressedSprite : shown.sprite;
}

void Button::OnPointer(PointerAction action, const PointerData& /*pointer*/) {
  if (action == PointerAction::Click) Click();
}

}  // namespace engine
