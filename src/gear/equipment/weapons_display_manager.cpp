/*
 * Fills the scrolling row of owned items or cards for one position, and the slot that shows what
 * is worn there. SetOwnedItem and SetOwnedCard clear the row, work out the cost still free, then
 * sort and draw the first cells; OnSlide adds more once the row is scrolled to its end. The trial
 * and equipped lists decide the marks on the cells, and SetCheckd renews those marks without
 * rebuilding the row. The lists and the status should be in place before a row is started, since
 * its cost and marks are read from them.
 */
#include "gear/equipment/weapons_display_manager.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "foundation/core/extensions.h"
#include "gear/common/equipment_sort_popup_controller.h"
#include "gear/common/parts_initializer.h"
#include "gear/common/widgets.h"
#include "gear/equipment/color_selection_manager.h"
#include "gear/equipment/equipment_ui_manager.h"
#include "gear/equipment/part_select_button.h"

using gear::SetShown;

namespace {

// At this position imgRemove is shown for a worn item even when isEquipRemove is false.
constexpr int kFramePosition = 160;

bool IsAt(const Shared<Equipment::Equip>& entry, int positionId) { return entry && entry->position_id == positionId; }

// A blank image gives a blank address, not the bare base, because setCardImage hides its button
// only on a blank one.
std::string ImageUrl(const std::string& resourceUrl, const std::string& image) {
  return image.empty() ? std::string() : resourceUrl + image;
}

}  // namespace

// --- The slot

void ArmedPartButton::setButtonValue() {
  // The button's taps send its own copies of these ids, so they must be copied again whenever the
  // slot's change.
  button->intOwnedItemId = intOwnedItemId;
  button->intPositionId = intPositionId;
  button->intColors = intColors;
  button->intColorId = intColorId;
}

void ArmedPartButton::setImage(const std::string& url, bool isEquipRemove) {
  setButtonValue();
  SetShown(true, weaponImage);
  button->setImage(url, true, "", isEquipRemove, false);
}

void ArmedPartButton::setCardImage(const std::string& url) {
  SetShown(true, weaponImage);
  button->setCardImage(url, false);
}

void ArmedPartButton::setNotEquipImage() {
  button->intOwnedItemId = button->intPositionId = button->intColorId = 0;
  button->intColors = nullptr;
  SetShown(false, button, button->jobIcon, button->sortConditionDisplay, weaponImage);
}

void ArmedPartButton::setStatus(const Equipment::Equip& equipped, EquipmentParamsFilter sort) {
  button->setStatus(equipped, sort);
}

void ArmedPartButton::setJobImage(int jobId) { button->setJobImage(jobId); }

// --- The list

void WeaponsDisplayManager::OnWake() {
  ScrollView->onValueChanged.Add(this, [this](Vec2) { OnSlide(); });
}

std::vector<Ref<PartSelectButton>> WeaponsDisplayManager::Cells() const {
  std::vector<Ref<PartSelectButton>> cells;
  for (const auto& grid : ItemList->Children()) {
    for (const auto& cell : grid->Children()) {
      // The row can also hold the arrow, so children without a PartSelectButton are passed over.
      if (const auto button = cell->Get<PartSelectButton>()) cells.push_back(button);
    }
  }
  return cells;
}

bool WeaponsDisplayManager::IsTried(int ownedItemId) const {
  return std::ranges::any_of(objTrialEquip.OrEmpty(), [ownedItemId](const auto& entry) {
    return entry && entry->owned_item_id == ownedItemId && entry->is_trial;
  });
}

bool WeaponsDisplayManager::IsEquipped(int ownedItemId) const {
  return std::ranges::any_of(objEquip.OrEmpty(), [ownedItemId](const auto& entry) {
    return entry && entry->owned_item_id == ownedItemId && !entry->is_trial;
  });
}

// With a maximum of 100, a cost of 80 and an item costing 15 at this position, a new item may cost
// up to 35.
void WeaponsDisplayManager::ComputePossibleCost(bool forCards) {
  const auto& status = gear::OrBlank(objStatus);
  IntPossibleCost = forCards ? status.max_cost_card - status.cost_card : status.max_cost - status.cost;
  // What a new item would replace is given back.
  const auto& worn = objTrialEquip ? objTrialEquip : objEquip;
  // The trial list, when there is one, stands in for the equipped list, so the cost given back is
  // that of its entry at the position.
  const auto& entries = worn.OrEmpty();
  const auto replaced = std::ranges::find_if(entries, [this](const auto& entry) { return IsAt(entry, intPositionId); });
  if (replaced != entries.end()) IntPossibleCost += (*replaced)->cost;
}

// Both lists start empty, priced for what may still be worn at the kind's position.
void WeaponsDisplayManager::StartRow(std::string resourceUrl, const PartButtonNode& kind,
                                     const Ref<EquipmentSortPopupController>& sort, bool forCards) {
  SceneObjectExtensions::ClearChild(ItemList);
  SetShown(false, emptyNote);
  isCard = forCards;
  strResourceURL = std::move(resourceUrl);
  intPositionId = kind.intPositionId;
  equipSortPopCnt = sort;
  // Needs intPositionId from above, since it looks for the item at that position.
  ComputePossibleCost(forCards);
}

// The first cells of the sorted list, from the row's start.
void WeaponsDisplayManager::ShowRow(std::vector<Shared<Equipment::Item>> sorted) {
  lstItem = std::move(sorted);
  intMaxCount = static_cast<int>(lstItem.size());
  SetShown(lstItem.empty(), emptyNote);
  if (intMaxCount > intScrollNum) imgArrow.Instantiate(ItemList);
  FillFrom(0, intShowNum);
  ItemList->SetAnchoredPosition({0, ItemList->Anchoring().position.y});
  // intPage is the index of the next item to draw, not a page number.
  intPage = intShowNum;
}

void WeaponsDisplayManager::SetOwnedItem(std::string resourceUrl, const Records<Equipment::Item>& items,
                                         const PartButtonNode& kind, const Ref<EquipmentSortPopupController>& sort) {
  StartRow(std::move(resourceUrl), kind, sort, false);
  std::vector<Shared<Equipment::Item>> ofKind;
  for (const auto& item : items.OrEmpty()) {
    if (item && item->parts_kind == kind.intPartsKind) ofKind.push_back(item);
  }
  ShowRow(sort->Sort(std::move(ofKind), kind.intPartsKind));
}

void WeaponsDisplayManager::SetOwnedCard(std::string resourceUrl, const Records<Equipment::Item>& items,
                                         const PartButtonNode& kind, const Ref<EquipmentSortPopupController>& sort) {
  StartRow(std::move(resourceUrl), kind, sort, true);
  const auto& equipped = objEquip.OrEmpty();
  const auto here = std::ranges::find_if(equipped, [this](const auto& entry) { return IsAt(entry, intPositionId); });
  // The card worn here is left out of the row; 0 stands for none.
  const int equippedHere = here == equipped.end() ? 0 : (*here)->owned_item_id;
  std::vector<Shared<Equipment::Item>> cards;
  for (const auto& item : items.OrEmpty()) {
    if (item && item->owned_item_id != equippedHere) cards.push_back(item);
  }
  ShowRow(sort->SortCard(std::move(cards)));
}

void WeaponsDisplayManager::FillFrom(int first, int count) {
  const int end = std::min(first + count, intMaxCount);
  for (int i = first; i < end; ++i) {
    // A new grid begins after each intScrollNum cells, counted from first. With 4 to a grid, 14
    // items, first 8 and count 8, grids begin at items 8 and 12 and the loop stops at 14.
    if ((i - first) % intScrollNum == 0) cloneItemGrid_ = ItemGrid.Instantiate(ItemList);
    FillCell(*lstItem[static_cast<std::size_t>(i)]);
  }
}

void WeaponsDisplayManager::FillCell(const Equipment::Item& item) {
  const auto cell = (isCard ? Card : Item).Instantiate(cloneItemGrid_);
  const auto url = strResourceURL + item.image;
  cell->intCost = item.cost;
  const bool isLocked = item.lock_status == "lock";
  if (isCard) {
    cell->setCardImage(url, isLocked);
  } else {
    cell->setImage(url, item.is_armable, item.armable, true, isLocked);
  }
  cell->IsTrial = IsTried(item.owned_item_id);
  cell->setJobImage(item.job_id);
  cell->setStatus(item, equipSortPopCnt->getSelectedSort());
  cell->intOwnedItemId = item.owned_item_id;
  cell->intColorId = item.default_color_id;
  cell->intPositionId = intPositionId;
  // Comes last because it looks up the marks by intOwnedItemId and compares intCost, both set
  // above.
  SetItemIconSetting(*cell);
}

void WeaponsDisplayManager::SetItemIconSetting(PartSelectButton& item) const {
  item.setChecked(IsTried(item.intOwnedItemId));
  item.setEquiped(IsEquipped(item.intOwnedItemId));
  // A cost equal to what is left still fits.
  item.setCostOver(IntPossibleCost < item.intCost);
}

void WeaponsDisplayManager::OnSlide() {
  if (intPage < 1 || ScrollView->NormalizedPosition().x < 1) return;
  // Only once the row is longer than its window, and has been scrolled to its end.
  if (ItemList->LocalRect().width <= ItemList->Parent()->LocalRect().width) return;
  // With 25 items drawn 10 at a time, intPage goes 10, 20, 30, and at 30 nothing more is drawn.
  if (intPage > intMaxCount) return;
  const int first = intPage;
  intPage += intShowNum;
  FillFrom(first, intShowNum);
}

void WeaponsDisplayManager::SetCheckd() {
  if (ItemList->ChildCount() == 0) return;
  // A trial can change what would be replaced at this position, so the free cost is worked out
  // again before the cells are marked.
  ComputePossibleCost(isCard);
  auto& trials = equipmentUiManager->PartSelectButtons;
  for (const auto& cell : Cells()) {
    SetItemIconSetting(*cell);
    if (!cell->IsTrial) continue;
    const bool listed =
        std::ranges::any_of(trials, [&](const auto& info) { return info.OwnedItemId == cell->intOwnedItemId; });
    // This only adds: an entry already listed keeps its values, and none is removed here.
    if (!listed) trials.push_back({cell->intOwnedItemId, cell->IsTrial, cell->IsCostOver});
  }
}

void WeaponsDisplayManager::setScrollViewPosition(float position) {
  ScrollView->SetNormalizedPosition({position, ScrollView->NormalizedPosition().y});
}

void WeaponsDisplayManager::SetEquipItem(std::string resourceUrl, int positionId,
                                         const Records<Equipment::Equip>& equip, bool isCardTab,
                                         const Ref<EquipmentSortPopupController>& sort, bool isEquipRemove) {
  strResourceURL = std::move(resourceUrl);
  const auto& equipped = equip.OrEmpty();
  // An entry at the position whose item id is 0 counts as nothing worn.
  const auto found = std::ranges::find_if(
      equipped, [positionId](const auto& entry) { return IsAt(entry, positionId) && entry->owned_item_id > 0; });
  const Shared<Equipment::Equip> worn = found == equipped.end() ? nullptr : *found;
  Shared<Equipment::Equip> tried;
  for (const auto& entry : objTrialEquip.OrEmpty()) {
    if (IsAt(entry, positionId) && entry->is_trial && !tried) tried = entry;
  }

  // The name and palette follow the tried item, while the picture, job and value below stay with
  // the worn one. With neither, the palette gets no colours and the name is blank.
  const auto& named = tried ? tried : worn;
  colorManager->intOwnedItemId = named ? named->owned_item_id : 0;
  colorManager->intPositionId = named ? named->position_id : 0;
  colorManager->createColorPalet(named ? named->colors : nullptr, named ? named->color_id : 0);
  txtItemName->SetText(named ? named->item_name : std::string());
  // A trial alone leaves the slot empty, though its name and palette were set above.
  if (!worn) {
    SetShown(false, imgRemove);
    return armed->setNotEquipImage();
  }

  armed->intOwnedItemId = worn->owned_item_id;
  armed->intColorId = worn->color_id;
  armed->intPositionId = positionId;
  armed->intColors = worn->colors;
  // Must follow the four assignments, and is needed for cards because the slot's setCardImage does
  // not copy the ids itself.
  armed->setButtonValue();
  const auto url = ImageUrl(strResourceURL, worn->image);
  if (isCardTab) {
    armed->setCardImage(url);
  } else {
    armed->setImage(url, isEquipRemove || positionId == kFramePosition);
  }
  armed->setJobImage(worn->job_id);
  armed->setStatus(*worn, sort->getSelectedSort());
  SetShown(isEquipRemove || positionId == kFramePosition, imgRemove);
}
