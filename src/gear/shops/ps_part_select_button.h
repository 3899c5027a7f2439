#pragma once

#include "engine/assets/sprite.h"
#include "gear/common/list_cell.h"
#include "gear/common/sort_parameters.h"

class EquipmentStatusDisplayManager;
class InfoPopUpManager;
class PartsShopSellController;
class PartsShopUIManager;

// One owned part in the sell list: a tap puts it in the basket or takes it out.
class PSPartSelectButton : public ListCell {
 public:
  Ref<PartsShopUIManager> uiMan;
  Ref<InfoPopUpManager> infoPopUp;
  Ref<PartsShopSellController> psSell;
  Ref<EquipmentStatusDisplayManager> status;
  Ref<Text> partNameDisplay;

  Sprite buttonSprite;
  int id = 0;
  Shared<NetworkData::WebItem> armedPart;
  bool isShowingCardInfo = false;
  bool isTrialArmorSelected = false;  // In the basket.

  void SetData(const Shared<NetworkData::WebItem>& item, bool isCardInfo, SortParams sortKey, int btnId);
  void AddToSellList();
  void ShowWeaponInfoPopUp();
  void SetCheckMark();
  void ResetCheckMark();

 private:
  void OnStart() override;
  void Unmark();
  void Mark();
};
