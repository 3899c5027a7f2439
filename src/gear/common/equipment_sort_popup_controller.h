#pragma once

#include <string>
#include <vector>

#include "gear/common/equipment_records.h"
#include "gear/common/sort_displays.h"

// A button that switches one value of a filter on and off.
class SortFilter : public Component {
 public:
  Ref<Button> btn;
  bool isSelected = false;
  int value = 0;
  std::string type;  // "job" or "rarity".
  Sprite buttonOn;
  Sprite buttonOff;

  void SetFilter(std::string filterType, int filterValue, Sprite on, Sprite off);
  void UpdateSelected() { Select(!isSelected); }
  void Reset() { Select(true); }

 private:
  void Select(bool selected);
};

// The equipment screen's sort. Its choice is live at once, and lasts for one visit.
class EquipmentSortPopupController : public SortPopUp {
 public:
  using Items = std::vector<Shared<Equipment::Item>>;

  std::vector<Ref<SortFilter>> jobFilters;
  std::vector<Ref<SortFilter>> rarityFilters;
  // The equipped slot, and then the list, should be built again.
  Event<> onRebuildLists;

  void initSelectedSortParams();
  void Show();
  void HideSavingChanges();
  void HideAndReset();
  void resetAll();

  void SwitchOrder(int orderParam);
  void UpdateSelectedSortParam(EquipmentParamsFilter order) { selectedParamsFilter_ = order; }
  EquipmentParamsFilter getSelectedSort() const { return selectedParamsFilter_; }
  bool isDefaultSort() const;
  void UpdateOrderButtons() { LightOrder(selectedParamsFilter_); }
  void UpdateSortButtonStatus() { LightSortButton(isDefaultSort()); }

  std::vector<int> GetSelectedJobIds() const;
  std::vector<int> GetSelectedRarityIds() const;
  // Weapons pass on their base job only; cards on its superior jobs too.
  Items Sort(Items items, int intSelectPartsKind);
  Items SortCard(Items items);

 private:
  void initJobFilters();
  void initRarityFilters();
  Items ByRarityInOrder(Items items) const;

  EquipmentParamsFilter selectedParamsFilter_ = EquipmentParamsFilter::Level;
  bool isInit_ = false;
};
