#pragma once

#include <string>

#include "gear/common/equipment_records.h"
#include "gear/common/list_cell.h"
#include "gear/common/sort_parameters.h"

class ColorSelectionManager;
class EquipmentBaseUIController;
class EquipmentController;
class EquipmentUIManager;

// One owned part or card in the equipment list. Its taps try the item on, take it off, lock it or tell of it.
class PartSelectButton : public ListCell {
 public:
  Ref<EquipmentUIManager> uiMan;
  Ref<EquipmentBaseUIController> equipCont;
  Ref<ColorSelectionManager> colorManager;
  Ref<EquipmentController> objEquipController;

  int intOwnedItemId = 0;
  int intPositionId = 0;
  int intColorId = 0;
  int intCost = 0;
  Records<Equipment::Colors> intColors;

  bool IsEquip = false;
  bool IsTrial = false;
  bool IsCostOver = false;
  bool isItemLock = false;

  void setImage(const std::string& url, bool isArmable, const std::string& armable, bool isEnabled, bool isLocked);
  void setCardImage(const std::string& url, bool isLocked);
  void setStatus(const Equipment::Item& item, EquipmentParamsFilter sort);
  void setStatus(const Equipment::Equip& equipped, EquipmentParamsFilter sort);
  void setJobImage(int jobId);
  void setChecked(bool checked);
  void setEquiped(bool equipped);
  void setCostOver(bool over);
  void SetLockIcon();

  // Taps.
  void selectItem();
  void removeTrial();
  void remove();
  void detailPopup();

 private:
  void OnWake() override;
  void ShowSprite(const std::string& url, bool isCard);
};
