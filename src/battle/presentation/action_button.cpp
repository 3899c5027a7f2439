#include "battle/presentation/action_button.h"

#include "battle/rules/battle_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

void ActionButton::OnLateUpdate() {
  const Ref<SceneObject> arrow = overlay->ArrowObjectFor(direction);
  button->image->sprite = arrow->Get<Image>()->sprite;
  button->SetInteractable(overlay->TakesFlicks() && arrow->IsActiveSelf());
  glow->SetActive(button->IsInteractable() && IsPending());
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
    case BUDDY: break;
  }
  return code == "B";
}
