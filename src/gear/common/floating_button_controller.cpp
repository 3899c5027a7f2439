/*
 * Shows or hides the buttons over the picture as one, and writes the favourite's id among them.
 */
#include "gear/common/floating_button_controller.h"

#include "gear/common/widgets.h"

void FloatingButtonController::Init() {
  if (avatarButton) avatarButton->SetEnabled(false);
  SetFavoriteId("1");
}

void FloatingButtonController::SetFavoriteId(std::string_view favoriteId) {
  favoriteStatus->SetText(fmt::format("お気に入り:{}", favoriteId));
}

void FloatingButtonController::HideEquipmentFavorite() { gear::SetShown(false, hideStats); }

void FloatingButtonController::ShowEquipmentFavorite() { gear::SetShown(true, favoriteStatus, hideStats); }

void FloatingButtonController::SetShown(bool shown) {
  Object().SetActive(shown);
  // The picture takes taps only while the buttons are hidden, so that a tap can bring them back.
  if (avatarButton) avatarButton->SetEnabled(!shown);
}
