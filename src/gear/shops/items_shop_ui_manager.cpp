/*
 * Holds the item shop's goods and koban and decides which goods the list shows. The controller
 * sets up the manager and then asks the server for the goods; the reply to that request and the
 * reply to a purchase both go through InitShop. Tab changes and replies end in ShowItems, which
 * passes the two stored lists through the sorter with the shown tab and hands the result to the
 * paged list.
 */
#include "gear/shops/items_shop_ui_manager.h"

#include "engine/scene/scenes.h"
#include "foundation/core/shell_link.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/paged_list.h"
#include "gear/common/parts_initializer.h"
#include "gear/common/tab_strip.h"
#include "gear/common/widgets.h"
#include "gear/shops/is_parts_select_button.h"
#include "gear/shops/shop_request.h"
#include "gear/shops/shop_scenes.h"

namespace {

// Each tab has a single stop in its row.
constexpr std::array<const char*, 3> kTabNames{"全て", "回復", "素材"};

// Positions count from 0 and display values from 1, so the second tab, at 1, becomes 2; Init
// subtracts the 1 again.
ItemShopDisplay DisplayOfTab(int tabPosition) { return static_cast<ItemShopDisplay>(tabPosition + 1); }

}  // namespace

void ItemsShopUIManager::Init() {
  weaponsDisplay->Init();
  tabCont->onTabChosen.Add(this, &ItemsShopUIManager::SelectTab);
  // No goods have arrived yet, so this lights the tab and draws its row, but DisplayWeapons stops
  // before filling the list.
  if (displayedItemType != ItemShopDisplay::None) SelectTab(static_cast<int>(displayedItemType) - 1);
}

void ItemsShopUIManager::SelectTab(int tabPosition) {
  tabCont->Highlight(tabPosition);
  Log::Info("Initialized node 1");
  Records<Equipment::PartsKind> node{Shared<Equipment::PartsKind>(Equipment::PartsKind{
      .parts_kind = static_cast<int>(DisplayOfTab(tabPosition)), .parts_kind_name = kTabNames.at(tabPosition)})};
  partsMan->createPartsKindBtn(node, 0);
  DisplayWeapons(tabPosition);
}

void ItemsShopUIManager::InitShop(const Shared<NetworkData::ItemShopInventory>& serverInfo) {
  const auto& lists = gear::OrBlank(serverInfo->items);
  const auto& common = gear::OrBlank(serverInfo->common);
  inventoryHeal = lists.heal.OrEmpty();
  // A reply without this block leaves the last known koban standing rather than resetting them to
  // 0.
  if (common.display_setting_info) koban = common.display_setting_info->koban;
  inventoryItems = lists.material.OrEmpty();
  currentPlayerStatus = common.player_status;
  sortPar = Shared<SortParameters>::New();
  sortPar->displayedItems = displayedItemType;
  ShowItems();
}

void ItemsShopUIManager::DisplayWeapons(int tabPosition) {
  displayedItemType = DisplayOfTab(tabPosition);
  // Before the first reply neither list is set; the tab is remembered above, and InitShop shows it
  // later.
  if (!inventoryHeal && !inventoryItems) return;
  sortPar = Shared<SortParameters>::New();
  sortPar->displayedItems = displayedItemType;
  ShowItems();
}

void ItemsShopUIManager::ShowItems() {
  const auto chosen = sorter_.GetSortInfo(inventoryHeal.value_or(gear::WebItems{}),
                                          inventoryItems.value_or(gear::WebItems{}), *sortPar);
  weaponsDisplay->InitDisplay(chosen.items);
}

void ItemsShopUIManager::ShowSuccessPopUp() { successPopup->Show(displayedItemType); }

void ItemsShopUIManager::MoveToAvatarTop() { ShellLink::ReturnToMain("/avatar/avatar"); }
void ItemsShopUIManager::MoveToKobanBuy() { ShellLink::ReturnToMain("/koban"); }
void ItemsShopUIManager::MoveToItemUse() { ShellLink::ReturnToMain("/item"); }
void ItemsShopUIManager::MoveToStrengthen() { Scenes().Load(gear::scenes::kStrengthen); }

void ItemsShopController::OnStart() {
  // Init comes first so that the list and tabs are set up before a reply can fill them.
  uiMan->Init();
  WebRequestParameters request(UrlType::ItemShopInit);
  gear::OnShopReply<NetworkData::ItemShopInventory>(request, webReq, uiMan,
                                                    [uiMan = uiMan](const auto& reply) { uiMan->InitShop(reply); });
  gear::SendShopRequest(*webReq, std::move(request));
}
