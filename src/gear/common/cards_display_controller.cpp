/*
 * Shows a player's cards in two separate ways. ShowCard rebuilds the row of tiles from a loadout.
 * DisplayCards fills the three fixed slots from the favourite and the inventory, which it asks for
 * through callbacks on each call, and SetData tries a card in one slot first. Slot pictures go
 * through ShowWhenLoaded and job icons through SetCardObj.
 */
#include "gear/common/cards_display_controller.h"

#include <algorithm>

#include "engine/text/numbers.h"
#include "foundation/core/extensions.h"
#include "foundation/records/item_replies.h"
#include "foundation/records/items.h"
#include "gear/common/out_game_icon_pool.h"
#include "gear/common/widgets.h"

using gear::SetShown;

namespace {

// Gives the first entry that passes the test, or null. Null entries are skipped, so the test may
// use its argument freely.
template <class Entry, class Test>
Shared<Entry> FirstOf(const Records<Entry>& entries, Test test) {
  for (const auto& entry : entries.OrEmpty()) {
    if (entry && test(*entry)) return entry;
  }
  return nullptr;
}

}  // namespace

void CardsDisplayController::ShowCard(const std::string& resourceUrl, const Records<Equipment::Equip>& loadout) {
  // Without this the tiles of the last loadout would stay in front of the new ones.
  SceneObjectExtensions::ClearChild(row);
  std::vector<Shared<Equipment::Equip>> cards;
  for (const auto& entry : loadout.OrEmpty()) {
    if (entry && entry->is_card) cards.push_back(entry);
  }
  // Sorting the copied pointers leaves the loadout itself in its own order. Positions 2030, 2010,
  // 2020 come out as 2010, 2020, 2030, and cards with equal positions keep their order.
  std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->position_id; });
  for (const auto& card : cards) {
    objEquipCardDisplay(row, card->owned_item_id, card->position_id, resourceUrl + card->image, card->job_id);
  }
  Object().SetActive(true);
}

void CardsDisplayController::HideCards() { Object().SetActive(false); }

std::array<CardsDisplayController::Slot, 3> CardsDisplayController::Slots() const {
  return {Slot{"2010", card1btn, card1job}, Slot{"2020", card2btn, card2job}, Slot{"2030", card3btn, card3job}};
}

void CardsDisplayController::DisplayCards() {
  // A callback that is not set counts as having no favourite or no items, and with no favourite
  // the slots all show the empty picture.
  const auto favorite = GetFavoriteInfo ? GetFavoriteInfo() : nullptr;
  const auto inventory = GetInventory ? GetInventory() : Records<NetworkData::WebItem>{};
  int number = 0;
  for (const auto& [positionId, button, job] : Slots()) {
    ++number;
    const auto card = favorite ? FirstOf(favorite->armored_equipments,
                                         [&](const auto& entry) { return entry.position_id == positionId; })
                               : nullptr;
    // The favourite gives the card's picture, but the job comes from the owned item, which is
    // found by the card's owned item id.
    const auto record =
        card ? FirstOf(inventory, [&](const auto& item) { return item.owned_item_id_str == card->owned_item_id_str; })
             : nullptr;
    if (card) Log::Info("card{} {}", number, card->image);
    if (!card || card->image.empty() || card->owned_item_id_str.empty()) {
      button->image->sprite = notEquip;
      SetShown(true, button);
      SetShown(false, job);
    } else {
      ShowWhenLoaded(button, ImageCache::ImageType::card, card->image);
    }
    if (record) SetCardObj(*record, job);
  }
  Object().SetActive(true);
}

void CardsDisplayController::SetData(const NetworkData::WebItem& tryWeapon) {
  const std::string position = GetPositionId ? GetPositionId() : std::string();
  for (const auto& slot : Slots()) {
    // A picked position that is none of the three matches no slot, so only the redraw below
    // happens.
    if (slot.positionId == position) SetCard(tryWeapon, ImageCache::ImageType::card, slot.button, slot.job);
  }
  DisplayCards();
}

void CardsDisplayController::SetCard(const NetworkData::WebItem& tryWeapon, ImageCache::ImageType imgType,
                                     const Ref<Button>& cardBtn, const Ref<Image>& cardImg) {
  // An item without an owned id stands for an empty slot. Its picture is at hand, so the button
  // can be shown at once.
  if (tryWeapon.owned_item_id_str.empty()) {
    cardBtn->image->sprite = notEquip;
    return SetShown(true, cardBtn);
  }
  ShowWhenLoaded(cardBtn, imgType, tryWeapon.image);
  SetCardObj(tryWeapon, cardImg);
}

void CardsDisplayController::SetCardObj(const NetworkData::WebItem& cardObj, const Ref<Image>& cardImg) {
  // Both tests must come before job_id is read through. A record without a job leaves the icon as
  // it is.
  if (!cardObj.card_skills || !cardObj.card_skills->job_id) return;
  const std::string& jobId = *cardObj.card_skills->job_id;
  // The job id arrives as text: "3" picks the icon for 3, while "abc" hides the icon and logs the
  // value.
  if (const auto id = TryParseInt(jobId)) {
    cardImg->sprite = OutGameIconPool::Instance()->GetEquipmentJobIconSprite(*id);
    cardImg->color = colors::kWhite;
    return SetShown(true, cardImg);
  }
  SetShown(false, cardImg);
  Log::Error("Error displaying weapon job, value received: {}", jobId);
}

// The slot stays out of sight until its picture has come; a picture that never comes leaves it so.
void CardsDisplayController::ShowWhenLoaded(const Ref<Button>& cardBtn, ImageCache::ImageType imgType,
                                            const std::string& url) {
  // Hiding comes before the fetch, since afterwards it could undo the callback that shows the
  // button. The callback holds its own copy of the reference, as it may run after this method has
  // returned.
  SetShown(false, cardBtn);
  cardBtn->image->sprite =
      ImageCache::Instance()->FetchAvatarImage(imgType, url, Guarded(cardBtn, [cardBtn] { SetShown(true, cardBtn); }));
}
