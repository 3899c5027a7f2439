/*
 * Keeps the buy screen's last shop reply and redraws list, status, costs and avatar from it.
 * PartsBuyController prepares the views, asks for the list and passes the reply to InitShop, where
 * a purchase's reply arrives too. Tab and sort changes work on the stored reply without a new
 * request. A try-on overlays the server's pictures and figures, which ResetAvatar and
 * ResetUserStatus take back.
 */
#include "gear/shops/parts_buy_ui_manager.h"

#include "engine/ui/text.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/avatar_display_controller.h"
#include "gear/common/cost_display_controller.h"
#include "gear/common/floating_button_controller.h"
#include "gear/common/paged_list.h"
#include "gear/common/sort_displays.h"
#include "gear/common/status_displays.h"
#include "gear/common/tab_strip.h"
#include "gear/common/widgets.h"
#include "gear/shops/parts_shop_buy_controller.h"
#include "gear/shops/shop_request.h"

using NetworkData::WebStoreInventory;

void PartsBuyUIManager::Init() {
  costCont->PBInitCost();
  equipmentStatus->Init();
  weaponsDisplay->Init();
  gear::SetShown(false, weaponName);
}

void PartsBuyUIManager::InitShop(const Shared<WebStoreInventory>& serverInfo, bool hasToShowPopup) {
  // A null reply leaves the last list, the money and the pop-ups as they are.
  if (!serverInfo) return;
  masterPartsBuy = serverInfo;
  const auto& common = gear::OrBlank(serverInfo->common);
  currentPlayerStatus = common.player_status;
  // A reply without display settings says nothing of the money.
  if (const auto& display = common.display_setting_info) {
    koban = display->koban;
    zeni = display->gold;
  }
  equipmentStatus->UpdateEquipmentStatusData(gear::OrBlank(currentPlayerStatus));

  // Must run before ShowItems, which dereferences sortPar; the first call creates it here.
  RefreshSortState();
  ResetAvatar();
  ShowItems();
  // With false this also hides a success pop-up that is still open, for example on a change of
  // tab.
  gear::SetShown(hasToShowPopup, succesPopup);
  costCont->SetCosts(currentPlayerStatus);
}

void PartsBuyUIManager::SelectTab(int position) {
  displayType = static_cast<PartsBuyType>(position);
  // Before the first reply this returns at once, but displayType is already set, so that reply
  // opens on the chosen tab.
  InitShop(masterPartsBuy, false);
}

void PartsBuyUIManager::SaveSortChanges(const Shared<SortParameters>& parms) {
  sortPar = parms;
  UpdateDisplayWeapons();
}

void PartsBuyUIManager::UpdateDisplayWeapons() {
  if (!sortPar || !masterPartsBuy) return;
  // The sort pop-up may hand over another object, so the screen's own fields are written into it
  // again before the sorter gets it.
  sortPar->partsKind = partsKind;
  sortPar->positionId = positionId;
  sortPar->partsBuyDisplayedItems = displayType;
  ShowItems();
}

void PartsBuyUIManager::UpdateTry(const NetworkData::PartsBuyTry& reply, const NetworkData::WebItem& tryWeapon) {
  if (!reply.result) return Log::Warning("A try-on reply came without its result");
  const auto& result = *reply.result;
  UpdateAvatar({result.avatar_url, result.bg_url, result.frame_url});
  weaponName->SetText(tryWeapon.item_name);
  gear::SetShown(true, weaponName);
  equipmentStatus->SetUserTryStatus(gear::OrBlank(result.status), tryWeapon);
  equipmentStatus->HideDifference();
  costCont->SetCost(gear::OrBlank(result.status).cost);
}

void PartsBuyUIManager::UpdateAvatar(const NetworkData::AvatarImages& look) {
  avatar->ChangeAvatar(look.avatar_url);
  avatar->ChangeBackground(look.bg_url);
  avatar->ChangeFrame(look.frame_url);
}

void PartsBuyUIManager::ResetAvatar() {
  if (masterPartsBuy && masterPartsBuy->favor) UpdateAvatar(*masterPartsBuy->favor);
}

void PartsBuyUIManager::ResetUserStatus() {
  if (!masterPartsBuy) return;
  equipmentStatus->SetUserWeaponStatus(nullptr);
  equipmentStatus->UpdateEquipmentStatusData(gear::OrBlank(currentPlayerStatus));
  costCont->SetCosts(currentPlayerStatus);
}

void PartsBuyUIManager::ShowSortPopUp() {
  sortCont->SetPopUpInfo(sortPar);
  sortCont->Show();
}

void PartsBuyUIManager::ShowAvatarFull() {
  costCont->Hide();
  equipmentStatus->Hide();
  floatBtn->HideAll();
}

void PartsBuyUIManager::HideAvatarFull() {
  floatBtn->ShowAll();
  costCont->Show();
  equipmentStatus->Show();
}

const Records<NetworkData::WebItem>& PartsBuyUIManager::ShownList() const {
  // Needs a stored reply: InitShop saves one first, and UpdateDisplayWeapons returns without one.
  const auto& lists = gear::OrBlank(masterPartsBuy->items);
  switch (displayType) {
    case PartsBuyType::Armor: return lists.armor;
    case PartsBuyType::Dress: return lists.dress;
    case PartsBuyType::Set: return lists.set;
    case PartsBuyType::MakeUp: return lists.makeup;
    case PartsBuyType::Background: return lists.background;
    default: return lists.weapon;
  }
}

void PartsBuyUIManager::RefreshSortState() {
  if (!sortPar) sortPar = Shared<SortParameters>::New();
  sortPar->partsKind = partsKind;
  sortPar->positionId = positionId;
  sortPar->partsBuyDisplayedItems = displayType;
  sortCont->UpdateSortButtonStatus(sortPar);
}

void PartsBuyUIManager::ShowItems() {
  inventory = ShownList().OrEmpty();
  weaponsDisplay->InitDisplay(sorter_.GetSortInfo(inventory, *sortPar).items);
}

void PartsBuyController::OnStart() {
  uiMan->Init();
  WebRequestParameters request(UrlType::BuyInit);
  // The handler is attached before the request is sent, since the next call moves the request
  // away.
  gear::OnShopReply<WebStoreInventory>(request, webReq, uiMan, [uiMan = uiMan](const Shared<WebStoreInventory>& reply) {
    uiMan->InitShop(reply, false);
  });
  gear::SendShopRequest(*webReq, std::move(request));
  uiMan->tabCont->Choose(0);
}
