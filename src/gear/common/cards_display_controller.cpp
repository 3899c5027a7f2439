#include "gear/common/cards_display_controller.h"

#include <algorithm>

#include "engine/text/numbers.h"
#include "foundation/assets/image_cache.h"
#include "foundation/core/extensions.h"
#include "gear/common/out_game_icon_pool.h"
#include "gear/common/widgets.h"

using gear::SetShown;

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

void CardsDisplayController::DisplayCards(const Shared<NetworkData::WebFavorite>& favorite,
                                          const Records<NetworkData::WebItem>& inventory) {
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    Shared<NetworkData::WebArmedItem> card;
    if (favorite) {
      for (const auto& entry : favorite->armored_equipments.OrEmpty()) {
        if (entry && entry->position_id == kPositions[slot] && !card) card = entry;
      }
    }
    Shared<NetworkData::WebItem> record;
    if (card) {
      Log::Info("card{} {}", slot + 1, card->image);
      for (const auto& item : inventory.OrEmpty()) {
        if (item && item->owned_item_id_str == card->owned_item_id_str && !record) record = item;
      }
    }
    if (!card || card->image.empty() || card->owned_item_id_str.empty()) {
      ShowEmpty(slots[slot]);
    } else {
      ShowPicture(slots[slot], card->image);
    }
    if (record) SetCardObj(*record, slots[slot].job);
  }
  Object().SetActive(true);
}

void CardsDisplayController::SetData(const NetworkData::WebItem& tryWeapon, const std::string& positionId,
                                     const Shared<NetworkData::WebFavorite>& favorite,
                                     const Records<NetworkData::WebItem>& inventory) {
  const auto slot = std::ranges::find(kPositions, positionId);
  if (slot != kPositions.end()) SetCard(tryWeapon, slots[static_cast<std::size_t>(slot - kPositions.begin())]);
  DisplayCards(favorite, inventory);
}

void CardsDisplayController::SetCard(const NetworkData::WebItem& card, Slot& slot) {
  if (card.owned_item_id_str.empty()) return ShowEmpty(slot);
  ShowPicture(slot, card.image);
  SetCardObj(card, slot.job);
}

void CardsDisplayController::ShowEmpty(Slot& slot) const {
  slot.button->image->sprite = notEquip;
  SetShown(true, slot.button);
  SetShown(false, slot.job);
}

void CardsDisplayController::ShowPicture(Slot& slot, const std::string& url) {
  SetShown(false, slot.button);
  const Ref<Button> button = slot.button;
  slot.button->image->sprite = ImageCache::Instance()->FetchAvatarImage(
      ImageCache::ImageType::card, url, Guarded(this, [button] { SetShown(true, button); }));
}

// Without a skill or a job, the icon stays as it is.
void CardsDisplayController::SetCardObj(const NetworkData::WebItem& card, const Ref<Image>& job) {
  const auto& skills = card.card_skills;
  if (!skills || !skills->job_id) return;
  if (const auto jobId = TryParseInt(*skills->job_id)) {
    job->sprite = OutGameIconPool::Instance()->GetEquipmentJobIconSprite(*jobId);
    job->color = colors::kWhite;
    return SetShown(true, job);
  }
  SetShown(false, job);
  Log::Error("Error displaying weapon job, value received: {}", *skills->job_id);
}
