/*
 * Spreads the record ResponseInit over the widgets of the equipment screen and forwards calls to
 * them. The tab controller supplies the selected position and category, so the tabs have to be set
 * before status, items and worn parts are filled in. Avatar, background and frame arrive through
 * separate calls, and ShowAvatar shows nothing until each has been given. The card view takes the
 * avatar's place: displaying cards hides the three layers, and HideCards brings them back. The
 * small classes at the end switch the trial buttons and fill one card slot.
 */
#include "gear/equipment/equipment_base_ui_controller.h"

#include "engine/assets/resources.h"
#include "engine/runtime.h"
#include "foundation/assets/image_cache.h"
#include "gear/common/avatar_display_controller.h"
#include "gear/common/cards_display_controller.h"
#include "gear/common/cost_display_controller.h"
#include "gear/common/equipment_sort_popup_controller.h"
#include "gear/common/floating_button_controller.h"
#include "gear/common/out_game_icon_pool.h"
#include "gear/common/parts_initializer.h"
#include "gear/common/sort_displays.h"
#include "gear/common/status_displays.h"
#include "gear/common/widgets.h"
#include "gear/equipment/color_selection_manager.h"
#include "gear/equipment/equipment_tabs.h"
#include "gear/equipment/weapons_display_manager.h"
#include "platform/preferences.h"

using gear::SetShown;

void EquipmentBaseUIController::OnWake() {
  lockButtonImage->sprite = lockButtonSprites[0];
  SetShown(false, guideImage, hideGuideImageBtn);
}

Ref<PartButtonNode> EquipmentBaseUIController::SelectedNode() const { return tabCont->getSelectPartsKind(); }

int EquipmentBaseUIController::SelectedPosition() const {
  const auto node = SelectedNode();
  // Without a selected node the position is 0, which callers pass on like any other.
  return node ? node->intPositionId : 0;
}

bool EquipmentBaseUIController::IsCardTabSelected() const {
  const auto tab = tabCont->getSelectCategory();
  return tab && tab->isCard;
}

void EquipmentBaseUIController::setEquipCategory() {
  tabCont->setInitEquipCategory(ResponseInit->select_category, ResponseInit->category);
}

void EquipmentBaseUIController::setPartsKind() { tabCont->setPartsKind(ResponseInit->parts_kind); }

void EquipmentBaseUIController::setStatus() {
  equipmentStatus->SetStatus(gear::OrBlank(ResponseInit->status));
  equipmentStatus->SetCurrentStatus(SelectedPosition(), Worn());
}

void EquipmentBaseUIController::setTrialStatus(const Shared<Equipment::DiffStatus>& differences) {
  // The share is written again for the position selected now, but the totals stay; absent
  // differences show as 0.
  equipmentStatus->SetCurrentStatus(SelectedPosition(), Worn());
  equipmentStatus->SetDiffStatus(gear::OrBlank(differences));
}

void EquipmentBaseUIController::resetTrialStatus() { equipmentStatus->SetDiffStatus({}); }

void EquipmentBaseUIController::setCost(const Shared<Equipment::Status>& status) {
  cost->setCost(gear::OrBlank(status));
}

void EquipmentBaseUIController::setItem() {
  const auto node = SelectedNode();
  // Without a selected node the list keeps what it shows.
  if (!node) return;
  if (IsCardTabSelected()) {
    return weaponsDisplay->SetOwnedCard(ResponseInit->resource_url, ResponseInit->item, *node, sortPopupCont);
  }
  weaponsDisplay->SetOwnedItem(ResponseInit->resource_url, ResponseInit->item, *node, sortPopupCont);
}

void EquipmentBaseUIController::setEquipItem() {
  const auto tab = tabCont->getSelectCategory();
  // Unlike setItem, this goes on without a selection: the position is then 0, and without a tab
  // both flags are false.
  weaponsDisplay->SetEquipItem(ResponseInit->resource_url, SelectedPosition(), ResponseInit->equip, tab && tab->isCard,
                               sortPopupCont, tab && tab->isEquipRemove);
}

void EquipmentBaseUIController::setColorPalet(int ownedItemId, int positionId, const Records<Equipment::Colors>& colors,
                                              int colorId) {
  // Both ids go in before the buttons exist, because a tap reads them in TryColor.
  objColorSelect->intOwnedItemId = ownedItemId;
  objColorSelect->intPositionId = positionId;
  objColorSelect->createColorPalet(colors, colorId);
}

int EquipmentBaseUIController::getPage() const { return weaponsDisplay->intPage; }

void EquipmentBaseUIController::setPage(int page) {
  // setItem passes no page along, so the number has to be in the display before the list is filled
  // again.
  weaponsDisplay->intPage = page;
  setItem();
}

void EquipmentBaseUIController::ChangeAvatar(const std::string& url) {
  avatar->ChangeAvatar(url);
  // The flag records that an address was handed over, not that a picture has arrived. The same
  // holds for the background and the frame.
  isAvatarInit = true;
}

void EquipmentBaseUIController::ChangeBackground(const std::string& url) {
  avatar->ChangeBackground(url);
  isBackgroundInit = true;
}

void EquipmentBaseUIController::ChangeFrame(const std::string& url) {
  avatar->ChangeFrame(url);
  isFrameInit = true;
}

// The background stays hidden for three frames in all, two before the new sprite goes in and one
// after, so the exchange itself is not seen. The sprite is taken by value because it must outlive
// the waits.
Sequence EquipmentBaseUIController::SwapBackground(Sprite sprite) {
  avatar->HideBackground();
  co_await Frames(2);
  avatar->UpdateBackgroundFromSprite(sprite);
  co_await NextFrame();
  avatar->ShowBackground();
}

void EquipmentBaseUIController::KeepLayers(std::string avatarUrl, std::string bgUrl, std::string frameUrl) {
  // The addresses wait here until the next ShowAvatar; a second call before that replaces them.
  keptLayers_ = Layers{std::move(avatarUrl), std::move(bgUrl), std::move(frameUrl)};
}

void EquipmentBaseUIController::ShowAvatar() {
  // The exchange empties keptLayers_, so kept addresses are applied once. Applying them sets all
  // three flags, and the check below then passes.
  if (const auto kept = std::exchange(keptLayers_, std::nullopt)) {
    ChangeAvatar(kept->avatar);
    ChangeBackground(kept->background);
    ChangeFrame(kept->frame);
  }
  // The layers appear together or not at all.
  if (!isAvatarInit || !isBackgroundInit || !isFrameInit) return;
  avatar->ShowAvatar();
  avatar->ShowBackground();
  avatar->ShowFrame();
}

void EquipmentBaseUIController::HideAvatar() {
  avatar->HideBackground();
  avatar->HideAvatar();
  avatar->HideFrame();
}

void EquipmentBaseUIController::ShowCard() { cardsCont->ShowCard(ResponseInit->resource_url, ResponseInit->equip); }

void EquipmentBaseUIController::ShowCardTrial(const Records<Equipment::Equip>& loadout) {
  cardsCont->ShowCard(ResponseInit->resource_url, loadout);
}

void EquipmentBaseUIController::HideCards() {
  cardsCont->HideCards();
  // Goes through ShowAvatar so that layers kept while the cards were up are applied now.
  ShowAvatar();
}

void EquipmentBaseUIController::DisplayCards() {
  HideAvatar();
  floatBtn->HideEquipmentFavorite();
  cardsCont->DisplayCards();
}

// Like DisplayCards, but the favorite button is left as it is.
void EquipmentBaseUIController::ShowCardEquipResult() {
  HideAvatar();
  cardsCont->DisplayCards();
}

void EquipmentBaseUIController::ShowAvatarFull() {
  SetShown(false, cost, equipmentStatus);
  floatBtn->HideAll();
}

void EquipmentBaseUIController::HideAvatarFull() {
  floatBtn->ShowAll();
  SetShown(true, cost, equipmentStatus);
}

void EquipmentBaseUIController::ShowSortPopUp() {
  // The buttons are brought up to date before the popup becomes visible.
  sortPopupCont->UpdateSortButtonStatus();
  sortPopupCont->Show();
}

void EquipmentBaseUIController::UpdateSortButtonStatus(const Shared<SortParameters>& param) {
  sortCont->UpdateSortButtonStatus(param);
}

void EquipmentBaseUIController::ResetStatus(const NetworkData::PlayerStatus& status) {
  // Init has to come first, since it writes 0 over the totals.
  equipmentStatus->Init();
  equipmentStatus->UpdateEquipmentStatusData(status);
}

void EquipmentBaseUIController::ResetDifferenceStatus() { equipmentStatus->ResetDifference(); }

void EquipmentBaseUIController::SetUserTryStatus(const NetworkData::WebPlayer& status,
                                                 const NetworkData::WebItem& item) {
  equipmentStatus->SetUserTryStatus(status, item);
}

void EquipmentBaseUIController::SetUserWeaponStatus(const Shared<NetworkData::WebItem>& item) {
  equipmentStatus->SetUserWeaponStatus(item);
}

void EquipmentBaseUIController::SetFavoriteId(std::string_view favoriteId) { floatBtn->SetFavoriteId(favoriteId); }

void EquipmentBaseUIController::showGuideImage() {
  auto& preferences = engine::Prefs();
  if (preferences.GetInt(kGuideImageKey, 0) == 1) return;
  SetShown(true, guideImage, hideGuideImageBtn);
  // Stored as soon as the guide is shown, not when it is closed, so later calls return early even
  // if the player never closed it.
  preferences.SetInt(kGuideImageKey, 1);
}

void EquipmentBaseUIController::hideGuideImage() { SetShown(false, guideImage, hideGuideImageBtn); }

void EquipmentBaseUIController::ChangeLockMode() {
  isLockMode = !isLockMode;
  // Picture 0 belongs to lock mode off and 1 to on; the flag flips first because the index is
  // taken from it.
  lockButtonImage->sprite = lockButtonSprites[isLockMode ? 1 : 0];
}

// Without a trial only the favorite button works. A trial within the cost enables equipping and
// removing, and one over the cost leaves only removing.
void EquipButtonManager::ChangeButton(bool isTrial, bool isCostOver) {
  btnEquipment->SetInteractable(isTrial && !isCostOver);
  btnRemoveTrial->SetInteractable(isTrial);
  btnFavorite->SetInteractable(!isTrial);
}

void EquipCardDisplay::Set(int ownedItemId, int positionId, const std::string& imageUrl, int jobId) {
  intPositionId = positionId;
  Object().name = fmt::format("Card{}", positionId);
  // An empty slot still gets its position and name, so a click on it can pick the position; its
  // pictures are not touched.
  if (ownedItemId <= 0) return;
  Card->sprite = ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::card, imageUrl);
  job->sprite = OutGameIconPool::Instance()->GetEquipmentJobIconSprite(jobId);
  SetShown(true, job);
}

void EquipCardDisplay::clickCardImage() { objPartsKind->PickPosition(intPositionId); }
