/*
 * Mirrors one arrow of the flick overlay on a button each frame. It copies the arrow's sprite,
 * takes taps only while the overlay takes flicks and the arrow is active, and then sets glow,
 * scale and shade by comparing the pending action's code with its direction.
 */
#include "battle/presentation/action_button.h"

#include "battle/rules/battle_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace {

// The action that will be sent stands out of the pad; the others step back while one may be chosen.
constexpr float kChosenScale = 1.12f;
constexpr float kOtherScale = 0.9f;
constexpr Color kOtherShade{0.7f, 0.7f, 0.7f, 1};

}  // namespace

void ActionButton::OnLateUpdate() {
  const Ref<SceneObject> arrow = overlay->ArrowObjectFor(direction);
  button->image->sprite = arrow->Get<Image>()->sprite;
  button->SetInteractable(overlay->TakesFlicks() && arrow->IsActiveSelf());
  const bool isChosen = button->IsInteractable() && IsPending();
  // A button that takes no taps neither glows nor steps back: it keeps scale 1 and plain white.
  const bool stepsBack = button->IsInteractable() && !isChosen;
  glow->SetActive(isChosen);
  const float scale = isChosen ? kChosenScale : stepsBack ? kOtherScale : 1;
  // The scale is written only when it changes, not every frame.
  if (Object().LocalScale().x != scale) Object().SetLocalScale({scale, scale, 1});
  button->image->color = stepsBack ? kOtherShade : colors::kWhite;
}

bool ActionButton::IsPending() const {
  if (!BattleLink::Instance()) return false;
  const std::string& code = BattleLink::Instance()->actionType;
  using enum FlickArrow::Direction;
  switch (direction) {
    case UP: return code == "LS" || code == "SP_D";
    case DOWN: return code == "RS";
    case RIGHT: return code == "D";
    case LEFT: return code == "A";
    // BUDDY leaves the switch for the "B" check below.
    case BUDDY: break;
  }
  return code == "B";
}
