/*
 * Sets the content of a cell's widgets and shows or hides them, so that one cell can serve one
 * item after another.
 */
#include "gear/common/list_cell.h"

#include "engine/text/numbers.h"
#include "gear/common/out_game_icon_pool.h"
#include "gear/common/widgets.h"

using gear::SetShown;

void ListCell::ShowPicture(Sprite picture) {
  equipButton->sprite = std::move(picture);
  equipButton->color = colors::kWhite;
  SetShown(true, equipButton);
}

void ListCell::ShowValue(std::string text) {
  sortConditionDisplay->SetText(std::move(text));
  SetShown(true, sortConditionDisplay);
}

void ListCell::ShowJob(int jobId) {
  // The pool's template has to be registered by now, since Instance gives an empty Ref without it.
  jobIcon->sprite = OutGameIconPool::Instance()->GetEquipmentJobIconSprite(jobId);
  jobIcon->color = colors::kWhite;
  SetShown(static_cast<bool>(jobIcon->sprite), jobIcon);
}

void ListCell::ShowJob(const OptionalText& jobId) {
  if (const auto id = TryParseInt(jobId.OrEmpty())) return ShowJob(*id);
  HideJobIcon();
  if (jobId) Log::Error("Error displaying weapon job, value received: {}", *jobId);
}

void ListCell::HideFilterParam() { SetShown(false, sortConditionDisplay); }

void ListCell::HideJobIcon() { SetShown(false, jobIcon); }

void ListCell::Hide() {
  SetShown(false, button, sortConditionDisplay);
  button->SetInteractable(false);
  // The images are made transparent rather than hidden, which is why ShowPicture and ShowJob set
  // the colour back to white.
  jobIcon->color = equipButton->color = colors::kWhite.WithAlpha(0);
}
