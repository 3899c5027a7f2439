#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "gear/common/equipment_records.h"
#include "gear/common/sort_parameters.h"

class ColorSelectionManager;
class EquipmentSortPopupController;
class EquipmentTabController;
class EquipmentUIManager;
class PartButtonNode;
class PartSelectButton;

// The slot over the list: what is equipped at the picked position, with its own cell for taking it off.
class ArmedPartButton : public Component {
 public:
  Ref<PartSelectButton> button;
  Ref<Image> weaponImage;  // The slot's frame.

  int intOwnedItemId = 0;
  int intPositionId = 0;
  int intColorId = 0;
  Records<Equipment::Colors> intColors;

  void setButtonValue();
  void setImage(const std::string& url, bool isEquipRemove);
  void setCardImage(const std::string& url);
  void setNotEquipImage();
  void setStatus(const Equipment::Equip& equipped, EquipmentParamsFilter sort);
  void setJobImage(int jobId);
};

// The list of owned parts or cards of the picked parts kind: a row of grids of eight, which grows by a load at a
// time as it is scrolled to its end, with every cell's marks kept in step with the loadout and the trial set.
class WeaponsDisplayManager : public Component {
 public:
  Records<Equipment::Equip> objEquip;
  Records<Equipment::Equip> objTrialEquip;  // Absent until the first trial of the visit.
  Shared<Equipment::Status> objStatus;

  std::vector<Shared<Equipment::Item>> lstItem;
  int intMaxCount = 0;
  int intPage = 0;  // How many items have cells; 0 while the list is not built.
  bool isCard = false;
  std::string strResourceURL;
  int intPositionId = 0;
  Ref<EquipmentSortPopupController> equipSortPopCnt;
  int IntPossibleCost = 0;

  int intScrollNum = 8;
  int intShowNum = 16;

  Ref<engine::ScrollView> ScrollView;
  Ref<SceneObject> ItemList;
  Template<SceneObject> ItemGrid;
  Template<PartSelectButton> Item;
  Template<PartSelectButton> Card;
  Template<SceneObject> imgArrow;
  Ref<ArmedPartButton> armed;
  Ref<ColorSelectionManager> colorManager;
  Ref<Text> txtItemName;
  Ref<SceneObject> imgRemove;
  Ref<EquipmentTabController> objCategory;
  Ref<EquipmentUIManager> equipmentUiManager;
  Ref<SceneObject> emptyNote;  // Shown over an empty list.

  void SetOwnedItem(std::string resourceUrl, const Records<Equipment::Item>& items, const PartButtonNode& kind,
                    const Ref<EquipmentSortPopupController>& sort);
  void SetOwnedCard(std::string resourceUrl, const Records<Equipment::Item>& items, const PartButtonNode& kind,
                    const Ref<EquipmentSortPopupController>& sort);
  void SetEquipItem(std::string resourceUrl, int positionId, const Records<Equipment::Equip>& equip, bool isCardTab,
                    const Ref<EquipmentSortPopupController>& sort, bool isEquipRemove);
  void OnSlide();
  void SetCheckd();
  void SetItemIconSetting(PartSelectButton& item) const;
  void setScrollViewPosition(float position);

  std::vector<Ref<PartSelectButton>> Cells() const;

 private:
  void OnWake() override;
  void StartRow(std::string resourceUrl, const PartButtonNode& kind, const Ref<EquipmentSortPopupController>& sort,
                bool forCards);
  void ShowRow(std::vector<Shared<Equipment::Item>> sorted);
  void ComputePossibleCost(bool forCards);
  void FillFrom(int first, int count);
  void FillCell(const Equipment::Item& item);
  bool IsTried(int ownedItemId) const;
  bool IsEquipped(int ownedItemId) const;

  Ref<SceneObject> cloneItemGrid_;
};
