#include "gear/common/cards_display_controller.h"

#include <algorithm>

#include "foundation/core/extensions.h"

void CardsDisplayController::ShowCard(const std::string& resourceUrl, const Records<Equipment::Equip>& loadout) {
  SceneObjectExtensions::ClearChild(row);
  std::vector<Shared<Equipment::Equip>> cards;
  for (const auto& entry : loadout.OrEmpty()) {
    if (entry && entry->is_card) cards.push_back(entry);
  }
  std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->position_id; });
  for (const auto& card : cards) {
    objEquipCardDisplay(row, card->owned_item_id, card->position_id, resourceUrl + card->image, card->job_id);
  }
  Object().SetActive(true);
}

void CardsDisplayController::HideCards() { Object().SetActive(false); }
