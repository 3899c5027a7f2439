/*
 * Applies each reply to the screen: it stores the loadout, the trial set and the status in
 * equipCont and weaponsDisplay, and then has the list, the marks and the buttons redrawn from
 * them. The selected tab decides whether the avatar or the cards are shown. PartSelectButtons is
 * rebuilt from each trial reply and, with the trial set, settles the state of the action buttons.
 * A second group of methods, around UpdateTry and ResetTry, works on the player's status, the
 * equipped item and the favourite on display instead of these replies.
 */
#include "gear/equipment/equipment_ui_manager.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/text/numbers.h"
#include "foundation/net/connection_manager.h"
#include "foundation/net/error_pop_up_controller.h"
#include "gear/common/parts.h"
#include "gear/common/status_displays.h"
#include "gear/common/widgets.h"
#include "gear/equipment/equipment_base_ui_controller.h"
#include "gear/equipment/equipment_controller.h"
#include "gear/equipment/equipment_tabs.h"
#include "gear/equipment/favorites.h"
#include "gear/equipment/part_select_button.h"
#include "gear/equipment/weapons_display_manager.h"
#include "gear/popups/information_pop_ups.h"

namespace {

namespace Error = Equipment::ResponseErrorType;

struct ErrorText {
  std::string_view type;
  std::string_view text;
};

// ShowError looks its text up here without checking that it was found, so every type named in one
// of the refusal lists below needs an entry.
constexpr ErrorText kErrorTexts[] = {
    {Error::OVERFLOW, "合戦用登録は10件までです"},
    {Error::DB_ERROR, "データベースエラーが発生しました"},
    {Error::NO_ARMOR_ID, "装備情報の取得に失敗しました"},
    {Error::NO_FAVORITE_ID, "お気に入り情報の取得に失敗しました"},
    {Error::NO_FAVORITE_NAME, "文字を入力してください"},
    {Error::MAX_SNAPSHOT_NAME, "名前は全角半角12文字以内です"},
    {Error::NG_FAVORITE_NAME, "登録できない文字が含まれています"},
    {Error::INVALID_OWNED_ITEM_ID, "不正な装備情報が送られました"},
};

// What each request may be refused for; any other reason shows nothing.
constexpr std::initializer_list<std::string_view> kMarkRefusals = {Error::OVERFLOW, Error::DB_ERROR};
constexpr std::initializer_list<std::string_view> kRenameRefusals = {Error::NO_ARMOR_ID,      Error::NO_FAVORITE_ID,
                                                                     Error::NO_FAVORITE_NAME, Error::MAX_SNAPSHOT_NAME,
                                                                     Error::NG_FAVORITE_NAME, Error::DB_ERROR};
constexpr std::initializer_list<std::string_view> kLockRefusals = {Error::INVALID_OWNED_ITEM_ID, Error::DB_ERROR};

// Any result other than FAILURE passes as a success for the callers here.
bool IsFailure(const std::string& result) { return result == Equipment::ResponseResult::FAILURE; }

// The most cost that may be worn, in cards and in other parts.
constexpr int kMostCardCost = 10;
// Both limits are inclusive and serve IsCostOver alone: 30 may be worn, 31 may not. The trial list
// is checked against the maximums in the reply's status instead.
constexpr int kMostCost = 30;

}  // namespace

// Runs for the start reply and again after a favourite is registered or changed, so it must clear
// what an earlier state left behind as well as fill an empty screen.
void EquipmentUIManager::initSceneSetting(const Shared<Equipment::ResponseInit>& reply) {
  objConnect->ShowDataCheckAnimation(false);
  objConnect->HideIndicators();
  equipCont->Object().SetActive(true);
  equipCont->ResponseInit = reply;
  equipCont->objEquip = reply->equip;
  // A full state ends every trial: none of an earlier one may colour the values or the marks.
  equipCont->objTrialEquip = nullptr;
  weaponsDisplay->objTrialEquip = nullptr;
  PartSelectButtons.clear();
  weaponsDisplay->objStatus = reply->status;
  weaponsDisplay->objEquip = reply->equip;
  // The tabs are set before ShowAvatarOrCards, which chooses by the selected tab.
  equipCont->setEquipCategory();
  equipCont->setPartsKind();
  ShowAvatarOrCards(reply->avatar_url, reply->bg_url, reply->frame_url, reply->equip);
  equipCont->setCost(reply->status);
  weaponsDisplay->setScrollViewPosition(0);
  // The trial set is null by now, so this switches both button flags off.
  SetButtonStatus();
  equipCont->showGuideImage();
}

// Replaces the held full state but not the loadout, the trial set or the cost, so parts being
// tried on stay on through a change of category.
void EquipmentUIManager::changeEquipCategory(const Shared<Equipment::ResponseInit>& reply) {
  equipCont->ResponseInit = reply;
  equipCont->setPartsKind();
  ShowAvatarOrHeldCards();
  SetButtonStatus();
}

// Works from what is already held, without a request. The page goes back to 0 first, so that the
// new kind does not open on the page where the last one was left.
void EquipmentUIManager::changePartsKind() {
  weaponsDisplay->intPage = 0;
  equipCont->setStatus();
  equipCont->setEquipItem();
  equipCont->setItem();
  weaponsDisplay->setScrollViewPosition(0);
  weaponsDisplay->SetCheckd();
}

void EquipmentUIManager::tryEquip(const Shared<Equipment::ResponseTrial>& reply, int ownedItemId, int positionId,
                                  int colorId) {
  TakeTrialLoadout(*reply);
  weaponsDisplay->SetCheckd();
  equipCont->setTrialStatus(reply->diff_status);
  // A reply without colours leaves the palette as it is.
  if (reply->colors) equipCont->setColorPalet(ownedItemId, positionId, reply->colors, colorId);
  SetButtonStatus();
}

// Other trials may still be running: with two parts tried on and one taken off, the reply still
// marks the other as a trial and the buttons stay in their trial state. The plain values are set
// before the remaining differences, as in removeEquip.
void EquipmentUIManager::removeTrial(const Shared<Equipment::ResponseTrial>& reply) {
  TakeTrialLoadout(*reply);
  equipCont->setStatus();
  equipCont->setTrialStatus(reply->diff_status);
  weaponsDisplay->SetCheckd();
  SetButtonStatus();
}

// A trial reply, either way, is the loadout on show until the next.
void EquipmentUIManager::TakeTrialLoadout(const Equipment::ResponseTrial& reply) {
  RebuildTrialList(reply);
  // The plain loadout is overwritten along with the trial set, so what was worn before the trial
  // is no longer in these fields; a reset gets it back from the server's reply.
  equipCont->objEquip = equipCont->objTrialEquip = reply.equip;
  weaponsDisplay->objEquip = weaponsDisplay->objTrialEquip = reply.equip;
  weaponsDisplay->objStatus = reply.status;
  ShowAvatarOrCards(reply.avatar_url, reply.bg_url, reply.frame_url, reply.equip);
  equipCont->setEquipItem();
  equipCont->setCost(reply.status);
}

void EquipmentUIManager::resetTrial(const Shared<Equipment::ResponseInit>& reply) {
  PartSelectButtons.clear();
  // The addresses go in before the avatar is shown, because its layers appear only once each has
  // one.
  SetLayers(reply->avatar_url, reply->bg_url, reply->frame_url);
  ShowAvatarOrHeldCards();
  equipCont->objEquip = reply->equip;
  equipCont->objTrialEquip = nullptr;
  // Here the list's trial set is the restored loadout, not null, so SetButtonStatus does count.
  // The trial flag then depends on the entries' is_trial, while the cost flag is off because
  // PartSelectButtons was cleared above.
  weaponsDisplay->objEquip = weaponsDisplay->objTrialEquip = reply->equip;
  weaponsDisplay->objStatus = reply->status;
  equipCont->setEquipItem();
  weaponsDisplay->SetCheckd();
  equipCont->setCost(reply->status);
  equipCont->resetTrialStatus();
  equipCont->setStatus();
  SetButtonStatus();
}

void EquipmentUIManager::removeEquip(const Shared<Equipment::ResponseRemove>& reply) {
  equipCont->objEquip = reply->equip;
  equipCont->objTrialEquip = reply->trial_equip;
  // The held full state is changed in place, so one must have arrived before this runs. Its item
  // list and its parts kinds stay as they were.
  equipCont->ResponseInit->equip = reply->equip;
  equipCont->ResponseInit->status = reply->status;
  weaponsDisplay->objEquip = reply->equip;
  weaponsDisplay->objTrialEquip = reply->trial_equip;
  weaponsDisplay->objStatus = reply->status;
  ShowAvatarOrCards(reply->avatar_url, reply->bg_url, reply->frame_url, equipCont->ResponseInit->equip);
  equipCont->setCost(reply->status);
  equipCont->setStatus();
  equipCont->setTrialStatus(reply->diff_status);
  equipCont->setEquipItem();
  weaponsDisplay->SetCheckd();
  SetButtonStatus();
}

// Ends the trial by making the reply's loadout the worn one. Unlike resetTrial it also updates the
// held full state and sets the list's items again; unlike initSceneSetting it leaves the tabs and
// the scroll position alone.
void EquipmentUIManager::equip(const Shared<Equipment::ResponseInit>& reply) {
  equipCont->ResponseInit->equip = reply->equip;
  equipCont->ResponseInit->status = reply->status;
  equipCont->objEquip = reply->equip;
  equipCont->objTrialEquip = nullptr;
  weaponsDisplay->objEquip = reply->equip;
  weaponsDisplay->objTrialEquip = nullptr;
  weaponsDisplay->objStatus = reply->status;
  ShowAvatarOrCards(reply->avatar_url, reply->bg_url, reply->frame_url, equipCont->ResponseInit->equip);
  equipCont->setCost(reply->status);
  equipCont->setStatus();
  equipCont->setEquipItem();
  equipCont->setItem();
  equipCont->resetTrialStatus();
  weaponsDisplay->SetCheckd();
  SetButtonStatus();
}

// The request can come from either popup, so both are hidden before the screen is rebuilt.
void EquipmentUIManager::favoriteAction(const Shared<Equipment::ResponseInit>& reply) {
  favoriteDetail->Hide();
  favoriteRegist->Hide();
  initSceneSetting(reply);
}

void EquipmentUIManager::showDetailPopup(const Shared<Equipment::ResponseDetail>& reply) {
  // The tab selected when the reply arrives decides the popup, not the one selected when it was
  // asked for.
  if (equipCont->IsCardTabSelected()) return cardInformation->ShowPopup(*reply);
  equipmentInformation->ShowPopup(*reply);
}

// The list and the detail take each other's place: this hides the detail, and
// showFavoriteDetailPopup hides the list.
void EquipmentUIManager::showFavoritePopup(const Equipment::ResponseFavoriteList& reply) {
  favoriteDetail->Hide();
  favoriteDisplay->ShowFavoritePopup(reply.favorite);
}

void EquipmentUIManager::showFavoriteDetailPopup(const Equipment::ResponseFavoriteDetail& reply,
                                                 bool isGroupBattleFavorite, const std::string& favoriteName) {
  favoriteDisplay->Hide();
  // A favourite that does not exist yet opens the registration popup for its id instead of a
  // detail.
  if (!reply.is_exists) return favoriteRegist->ShowPopup(reply.favorite_id);
  favoriteDetail->Show(reply, isGroupBattleFavorite, favoriteName);
}

void EquipmentUIManager::UpdateGroupBattleFavoriteFlag(const Equipment::GroupBattleFavorite& reply) {
  if (!IsFailure(reply.result)) return favoriteDisplay->UpdateTabsList(reply);
  ShowError(reply.error_type, kMarkRefusals);
}

void EquipmentUIManager::UpdateFavoriteName(const Equipment::FavoriteName& reply, int favoriteId,
                                            const std::string& favoriteName) {
  // The name shown is the one passed in from the request; the reply only tells whether it was
  // accepted.
  if (!IsFailure(reply.result)) return favoriteDisplay->UpdateFavoriteName(favoriteId, favoriteName);
  ShowError(reply.error_type, kRenameRefusals);
}

// Success shows nothing here; the change of the lock itself is left to ChangedItemLockInfo.
void EquipmentUIManager::showItemLockPopup(const Equipment::ResponseLock& reply) {
  if (IsFailure(reply.result)) ShowError(reply.error_type, kLockRefusals);
}

void EquipmentUIManager::UpdateTry(const NetworkData::TryNewStatus& tried, const NetworkData::WebItem& item) {
  ShowOlderLook(tried.avatar_url, tried.bg_url, tried.frame_url);
  weaponName->SetText(item.item_name);
  weaponName->Object().SetActive(true);
  equipCont->SetUserTryStatus(gear::OrBlank(tried.status), item);
}

void EquipmentUIManager::ResetTry() {
  // Without a favourite on display there is no look to go back to, and the one shown stays.
  if (favoriteOnDisplay) {
    ShowOlderLook(favoriteOnDisplay->avatar_url, favoriteOnDisplay->bg_url, favoriteOnDisplay->frame_url);
  }
  weaponName->SetText(equippedItem ? equippedItem->item_name : std::string());
  tryingOwnedItemIdStr.clear();
  equipCont->ResetStatus(gear::OrBlank(playerStatus));
  equipCont->ResetDifferenceStatus();
  // This has to follow ResetStatus, which shows the totals without any part's share; the equipped
  // item's share is put back here.
  SetUserWeaponStatus(equippedItem);
}

void EquipmentUIManager::ShowOlderLook(const std::string& avatarUrl, const std::string& bgUrl,
                                       const std::string& frameUrl) {
  // For cards the addresses are dropped, whereas SetLayers keeps them for the avatar's next
  // showing.
  if (partsKind == gear::kCardKind) return DisplayCards();
  Log::Info("avatar url {}", avatarUrl);
  ChangeAvatar(avatarUrl);
  Log::Info("bg url {}", bgUrl);
  ChangeBackground(bgUrl);
  Log::Info("frame url {}", frameUrl);
  ChangeFrame(frameUrl);
}

// Goes by partsKind, while the reply handlers ask equipCont which tab is selected.
bool EquipmentUIManager::IsCard() const { return partsKind == gear::kCardKind; }

// Compares with the favourite on display, not with the loadout held in equipCont. Null entries in
// its list are passed over.
bool EquipmentUIManager::IsEquipped(const std::string& ownedItemIdStr) const {
  if (ownedItemIdStr.empty() || !favoriteOnDisplay) return false;
  return std::ranges::any_of(favoriteOnDisplay->armored_equipments.OrEmpty(),
                             [&](const auto& entry) { return entry && entry->owned_item_id_str == ownedItemIdStr; });
}

// The new item takes the place of the equipped one, whose cost is therefore subtracted. With a
// total of 28, an item of 6 replacing one of 4 gives 30 and fits; replacing one of 3 gives 31 and
// is over.
bool EquipmentUIManager::IsCostOver(const NetworkData::WebItem& item) const {
  const auto& status = gear::OrBlank(playerStatus);
  const auto& worn = gear::OrBlank(equippedItem);
  if (IsCard()) {
    // The card total is text in this record, and text that is no number counts as 0.
    const int held = TryParseInt(status.cost_card).value_or(0);
    return held + item.cost_card - worn.cost_card > kMostCardCost;
  }
  return status.cost + item.cost - worn.cost > kMostCost;
}

void EquipmentUIManager::ChangeAvatar(const std::string& url) { equipCont->ChangeAvatar(url); }

void EquipmentUIManager::ChangeBackground(const std::string& url) { equipCont->ChangeBackground(url); }

void EquipmentUIManager::ChangeBackground(Sprite sprite) { equipCont->ChangeBackground(std::move(sprite)); }

void EquipmentUIManager::ChangeFrame(const std::string& url) { equipCont->ChangeFrame(url); }

void EquipmentUIManager::DisplayCards() { equipCont->DisplayCards(); }

void EquipmentUIManager::HideCards() { equipCont->HideCards(); }

void EquipmentUIManager::SetFavoriteId(std::string_view favoriteId) { equipCont->SetFavoriteId(favoriteId); }

void EquipmentUIManager::SetUserWeaponStatus(const Shared<NetworkData::WebItem>& item) {
  equipCont->SetUserWeaponStatus(item);
}

// Reads the list's trial set and PartSelectButtons, so it is called after both have been brought
// up to date. One tried part among several is enough for the trial flag, and one entry over its
// cost for the cost flag.
void EquipmentUIManager::SetButtonStatus() {
  const auto& trialSet = weaponsDisplay->objTrialEquip;
  if (!trialSet) return objEquipButtonManager->ChangeButton(false, false);
  const auto trials = std::ranges::count_if(trialSet.OrEmpty(), [](const auto& entry) { return entry->is_trial; });
  const auto costOvers = std::ranges::count_if(PartSelectButtons, &TrialEquipInfo::IsCostOver);
  objEquipButtonManager->ChangeButton(trials > 0, costOvers > 0);
}

void EquipmentUIManager::ChangedItemLockInfo(int ownedItemId, const Ref<PartSelectButton>& button) {
  for (const auto& item : equipCont->ResponseInit->item.OrEmpty()) {
    if (item->owned_item_id != ownedItemId) continue;
    // The new state is worked out by flipping the held one, so this must run once for each
    // successful reply; a second run would undo the first. The loop does not stop at a match, so
    // every entry with that id is flipped.
    item->lock_status = item->lock_status == "lock" ? "unlock" : "lock";
  }
  if (button) button->SetLockIcon();
}

void EquipmentUIManager::ShowAvatarOrCards(const std::string& avatarUrl, const std::string& bgUrl,
                                           const std::string& frameUrl, const Records<Equipment::Equip>& cards) {
  // The layers come first, so that ShowAvatar below works with this reply's addresses.
  SetLayers(avatarUrl, bgUrl, frameUrl);
  if (equipCont->IsCardTabSelected()) {
    equipCont->HideAvatar();
    return equipCont->ShowCardTrial(cards);
  }
  equipCont->ShowAvatar();
  equipCont->HideCards();
}

void EquipmentUIManager::SetLayers(const std::string& avatarUrl, const std::string& bgUrl,
                                   const std::string& frameUrl) {
  // While the cards show, the look waits for the avatar's next showing; set at once, it would be overruled then by
  // an older one still waiting.
  if (equipCont->IsCardTabSelected()) return equipCont->KeepLayers(avatarUrl, bgUrl, frameUrl);
  equipCont->ChangeAvatar(avatarUrl);
  equipCont->ChangeBackground(bgUrl);
  equipCont->ChangeFrame(frameUrl);
}

// Makes the same choice as ShowAvatarOrCards, but with the cards equipCont already holds and
// without new addresses.
void EquipmentUIManager::ShowAvatarOrHeldCards() {
  if (!equipCont->IsCardTabSelected()) {
    equipCont->ShowAvatar();
    return equipCont->HideCards();
  }
  equipCont->HideAvatar();
  equipCont->ShowCard();
}

void EquipmentUIManager::RebuildTrialList(const Equipment::ResponseTrial& reply) {
  const auto& status = gear::OrBlank(reply.status);
  // Cards and other parts have separate budgets, and reaching the maximum is allowed: a cost of 32
  // against 30 is over, 10 against 10 is not.
  const bool partsOver = status.cost - status.max_cost > 0;
  const bool cardsOver = status.cost_card - status.max_cost_card > 0;
  PartSelectButtons.clear();
  for (const auto& entry : reply.equip.OrEmpty()) {
    // The cost flag belongs to the kind, not to the single entry: once the cards are over, each
    // card in the loadout carries it, tried on or not.
    PartSelectButtons.push_back({entry->owned_item_id, entry->is_trial, entry->is_card ? cardsOver : partsOver});
  }
}

void EquipmentUIManager::ShowError(const std::string& errorType, std::initializer_list<std::string_view> allowed) {
  // A type the request is not expected to be refused for stays silent even if it has a text:
  // OVERFLOW in a lock reply shows nothing.
  if (std::ranges::find(allowed, errorType) == allowed.end()) return;
  const auto* text = std::ranges::find(kErrorTexts, errorType, &ErrorText::type);
  errorPopup->Show(std::string(text->text));
}
