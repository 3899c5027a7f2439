/*
 * Filters equipment by job and rarity and puts it in the chosen order. The filter buttons hold
 * their own state, and Sort and SortCard read it afresh on each call, so a tap counts from the
 * next sort on. The job filter comes first, where it applies, then rarity and order. Closing the
 * pop-up raises onRebuildLists, so that the lists can be sorted again with the new choice.
 */
#include "gear/common/equipment_sort_popup_controller.h"

#include "gear/common/widgets.h"

namespace {

using Items = EquipmentSortPopupController::Items;

constexpr int kWeaponPartsKind = 3;

std::vector<int> SelectedValues(const std::vector<Ref<SortFilter>>& filters) {
  std::vector<int> values;
  for (const auto& filter : filters) {
    if (filter->isSelected) values.push_back(filter->value);
  }
  return values;
}

// Null items go too, and with no value selected the list ends up empty.
void KeepAmong(Items& items, int Equipment::Item::* field, const std::vector<int>& values) {
  std::erase_if(items, [&](const auto& item) { return !item || std::ranges::count(values, (*item).*field) == 0; });
}

// Job filters count from 1.
int SlotOf(int jobFilterValue) { return jobFilterValue - 1; }

}  // namespace

void SortFilter::SetFilter(std::string filterType, int filterValue, Sprite on, Sprite off) {
  type = std::move(filterType);
  value = filterValue;
  buttonOn = std::move(on);
  buttonOff = std::move(off);
  Reset();
}

void SortFilter::Select(bool selected) {
  isSelected = selected;
  btn->image->sprite = selected ? buttonOn : buttonOff;
}

void EquipmentSortPopupController::initSelectedSortParams() {
  // A second run would switch every filter on again and lose the player's choice.
  if (isInit_) return;
  initJobFilters();
  initRarityFilters();
  isInit_ = true;
  selectedParamsFilter_ = EquipmentParamsFilter::Level;
}

void EquipmentSortPopupController::initJobFilters() {
  int value = 1;
  for (const auto& filter : jobFilters) filter->SetFilter("job", value++, buttonOnSqr, buttonOffSqr);
}

void EquipmentSortPopupController::initRarityFilters() {
  // Rarities count from 0, unlike jobs, and are compared with the item's rarity as they are.
  int value = 0;
  for (const auto& filter : rarityFilters) filter->SetFilter("rarity", value++, buttonOnSqr, buttonOffSqr);
}

void EquipmentSortPopupController::Show() {
  initSelectedSortParams();
  UpdateOrderButtons();
  Object().SetActive(true);
}

void EquipmentSortPopupController::HideSavingChanges() {
  onRebuildLists.Invoke();
  UpdateSortButtonStatus();
  Hide();
}

void EquipmentSortPopupController::HideAndReset() {
  // Resets first, so that the rebuilt lists and the sort button already follow the defaults.
  resetAll();
  HideSavingChanges();
}

void EquipmentSortPopupController::resetAll() {
  for (const auto& filter : jobFilters) filter->Reset();
  for (const auto& filter : rarityFilters) filter->Reset();
  selectedParamsFilter_ = EquipmentParamsFilter::Level;
}

void EquipmentSortPopupController::SwitchOrder(int orderParam) {
  selectedParamsFilter_ = static_cast<EquipmentParamsFilter>(orderParam);
  UpdateOrderButtons();
}

bool EquipmentSortPopupController::isDefaultSort() const {
  return SelectedValues(jobFilters).size() == jobFilters.size() &&
         SelectedValues(rarityFilters).size() == rarityFilters.size() &&
         selectedParamsFilter_ == EquipmentParamsFilter::Level;
}

std::vector<int> EquipmentSortPopupController::GetSelectedJobIds() const {
  auto jobs = SelectedValues(jobFilters);
  // Filter 1 stands for slot 0, and the slot gives the job id to compare with the items.
  for (int& job : jobs) job = gear::JobOfSlot(SlotOf(job));
  return jobs;
}

std::vector<int> EquipmentSortPopupController::GetSelectedRarityIds() const { return SelectedValues(rarityFilters); }

Items EquipmentSortPopupController::Sort(Items items, int intSelectPartsKind) {
  // A list may be sorted before the pop-up is first shown. Without this no filter would be
  // selected yet, and every item would be dropped.
  initSelectedSortParams();
  // Other parts skip the job filter, whatever is selected.
  if (intSelectPartsKind == kWeaponPartsKind) KeepAmong(items, &Equipment::Item::job_id, GetSelectedJobIds());
  return ByRarityInOrder(std::move(items));
}

Items EquipmentSortPopupController::SortCard(Items items) {
  initSelectedSortParams();
  std::vector<int> jobs;
  for (const int value : SelectedValues(jobFilters)) {
    // A slot can stand for several jobs, so a card passes if its job is any of those of a selected
    // slot.
    std::ranges::copy(gear::JobsOfSlot(SlotOf(value)), std::back_inserter(jobs));
  }
  KeepAmong(items, &Equipment::Item::job_id, jobs);
  return ByRarityInOrder(std::move(items));
}

Items EquipmentSortPopupController::ByRarityInOrder(Items items) const {
  KeepAmong(items, &Equipment::Item::rarity, GetSelectedRarityIds());
  gear::OrderItems(items, selectedParamsFilter_, gear::CurrentKey<Equipment::Item>);
  return items;
}
