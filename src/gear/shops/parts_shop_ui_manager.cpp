/*
 * Holds the owned items and the chosen parts kind, and turns the two into the list of parts to
 * sell. A tab choice builds the kind buttons, a picked kind is stored as the displayed kind and
 * position, and the sorter then supplies the items for the paged list. Until InitShop runs,
 * sortPar is null, so choices are recorded but nothing is listed. The copy queries read the same
 * inventory and are therefore only as fresh as the last InitShop.
 */
#include "gear/shops/parts_shop_ui_manager.h"

#include <algorithm>

#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/floating_button_controller.h"
#include "gear/common/paged_list.h"
#include "gear/common/parts_initializer.h"
#include "gear/common/sort_displays.h"
#include "gear/common/status_displays.h"
#include "gear/common/tab_strip.h"
#include "gear/common/widgets.h"
#include "gear/shops/shop_request.h"

using gear::SetShown;
using NetworkData::WebItem;

// The outer index is the tab position. Entries can share a parts kind, as positions 30 and 31
// share kind 3, so the position id is what tells them apart.
const std::vector<std::vector<ArmorParts>>& PartsShopUIManager::TabTable() {
  static const std::vector<std::vector<ArmorParts>> kTable{
      {{"右手", "3", "30"}, {"左手", "3", "31"}},
      {{"頭", "7", "70"},
       {"マスク", "8", "80"},
       {"首", "13", "130"},
       {"胴", "9", "90"},
       {"腰", "10", "100"},
       {"肩", "11", "110"},
       {"腕", "12", "120"},
       {"すね", "14", "140"}},
      {{"インナー", "4", "40"},
       {"アウター", "5", "50"},
       {"靴", "6", "60"},
       {"前面", "15", "980"},
       {"オプション", "99", "990"}},
      {{"髪型", "1040", "1040"}, {"目", "1020", "1020"}, {"口", "1030", "1030"}},
      {{"背景", "1", "10"}, {"フレーム", "16", "160"}},
      {{"札１", "2010", "2010"}, {"札２", "2010", "2020"}, {"札３", "2010", "2030"}},
  };
  return kTable;
}

// Must run before the first SelectTab, so that the pick it leads to already finds OnKindPicked
// subscribed.
void PartsShopUIManager::Init() {
  equipmentStatus->Init();
  weaponsDisplay->Init();
  HideMainDisplaySprite();
  partsMan->onChangePartsKind.Add(this, &PartsShopUIManager::OnKindPicked);
  tabCont->onTabChosen.Add(this, [this](int position) { SelectTab(position); });
}

void PartsShopUIManager::SelectTab(int tabPosition, const std::string& positionId) {
  // A position outside the table, negative ones included, throws std::out_of_range.
  const auto& entries = TabTable().at(static_cast<std::size_t>(tabPosition));
  Records<Equipment::PartsKind> kinds = Records<Equipment::PartsKind>::Empty();
  int pickupIndex = 0;
  for (const auto& entry : entries) {
    // The length before the push is this entry's own index: "110" on tab 1 gives 5. An empty or
    // unknown id leaves 0, the first entry.
    if (entry.positionId == positionId) pickupIndex = kinds.Length();
    // Both parses are dereferenced unchecked, so every number in TabTable must be a whole decimal
    // number.
    kinds.push_back(Equipment::PartsKind{.parts_kind = *TryParseInt(entry.partsKindNumber),
                                         .parts_kind_name = entry.name,
                                         .position_id = *TryParseInt(entry.positionId)});
  }
  tabCont->Highlight(tabPosition);
  partsMan->createPartsKindBtn(kinds, pickupIndex);
}

void PartsShopUIManager::OnKindPicked(const PartButtonNode& node) {
  Log::Info("[PartsInitializer] parts Kind Update {} armedPosition {}", node.intPartsKind, node.intPositionId);
  DisplayWeapons(std::to_string(node.intPartsKind), std::to_string(node.intPositionId));
}

// Replaces the inventory and starts from fresh sort parameters, but keeps the displayed kind and
// position, so a new list opens on the kind already chosen.
void PartsShopUIManager::InitShop(const Shared<NetworkData::WebInventory>& serverInfo) {
  inventory = serverInfo->items.OrEmpty();
  currentPlayerStatus = gear::OrBlank(serverInfo->common).player_status;
  sortPar = Shared<SortParameters>::New();
  sortPar->partsKind = displayedPartsKind;
  sortPar->positionId = displayedPositionId;
  sortCont->UpdateSortButtonStatus(sortPar);
  ShowItems();
}

// A kind picked before the first list is kept, and the first list shows it.
void PartsShopUIManager::DisplayWeapons(const std::string& partsKind, const std::string& armedPosition) {
  displayedPositionId = armedPosition;
  displayedPartsKind = partsKind;
  if (!sortPar) return;
  sortPar->partsKind = partsKind;
  sortPar->positionId = armedPosition;
  sortCont->UpdateSortButtonStatus(sortPar);
  ShowItems();
}

// The displayed kind and position overwrite those in parms; only its other settings take effect.
void PartsShopUIManager::SaveSortChanges(const Shared<SortParameters>& parms) {
  sortPar = parms;
  UpdateDisplayWeapons();
}

void PartsShopUIManager::UpdateDisplayWeapons() {
  if (!sortPar) return;
  sortPar->partsKind = displayedPartsKind;
  sortPar->positionId = displayedPositionId;
  ShowItems();
}

// Dereferences sortPar, so callers must have made sure that it is set.
void PartsShopUIManager::ShowItems() { weaponsDisplay->InitDisplay(sorter_.GetSortInfo(inventory, *sortPar).items); }

// Three owned copies at level 5 and one at level 6 give 3 for a level 5 item.
int PartsShopUIManager::ExistsMoreThanOne(const WebItem& item) const {
  return static_cast<int>(std::ranges::count_if(inventory, [&](const Shared<WebItem>& other) {
    return other && other->item_id == item.item_id && other->level == item.level;
  }));
}

// The item itself is tested too when the inventory holds it, so its own flag is enough for true.
template <class Test>
bool PartsShopUIManager::AnyCopy(const WebItem& item, Test test) const {
  return std::ranges::any_of(inventory, [&](const Shared<WebItem>& other) {
    return other && other->item_id == item.item_id && other->level == item.level && test(*other);
  });
}

bool PartsShopUIManager::IsExistsMoreThanOneInsertProtectionItem(const WebItem& item) const {
  return AnyCopy(item, [](const WebItem& copy) { return copy.protection_flag; });
}

bool PartsShopUIManager::IsExistsMoreThanOneInsertFavoriteItem(const WebItem& item) const {
  return AnyCopy(item, [](const WebItem& copy) { return copy.is_group_battle_favorite; });
}

bool PartsShopUIManager::IsExistsMoreThanOneInsertLockItem(const WebItem& item) const {
  return AnyCopy(item, [](const WebItem& copy) { return copy.lock_status == "lock"; });
}

// An empty sprite still switches between the two views, but the one shown keeps its earlier
// picture.
void PartsShopUIManager::SetMainDisplaySprite(const Sprite& sprite) {
  const Ref<Image>& shown = IsCard() ? card : item;
  SetShown(IsCard(), card);
  SetShown(!IsCard(), item);
  if (sprite) shown->sprite = sprite;
}

void PartsShopUIManager::HideMainDisplaySprite() { SetShown(false, card, item); }

void PartsShopUIManager::ResetItemName() { weaponName->SetText(""); }

void PartsShopUIManager::ClearShownPart() {
  HideMainDisplaySprite();
  ResetItemName();
  equipmentStatus->Reset();
}

void PartsShopUIManager::ShowSortPopUp() {
  if (!sortPar) return;
  sortCont->SetPopUpInfo(sortPar);
  sortCont->Show();
}

void PartsShopUIManager::ShowAvatarFull() {
  equipmentStatus->Hide();
  floatBtn->HideAll();
}

void PartsShopUIManager::HideAvatarFull() {
  floatBtn->ShowAll();
  equipmentStatus->Show();
}

// The reply handler is attached before the request is moved away. The tab is selected without
// waiting for the reply; the default position 30 picks the first entry of tab 0.
void PartsShopController::OnStart() {
  uiMan->Init();
  WebRequestParameters request(UrlType::SellInit);
  gear::OnShopReply<NetworkData::WebInventory>(request, webReq, uiMan,
                                               [uiMan = uiMan](const auto& reply) { uiMan->InitShop(reply); });
  gear::SendShopRequest(*webReq, std::move(request));
  uiMan->SelectTab(0, uiMan->displayedPositionId);
}
