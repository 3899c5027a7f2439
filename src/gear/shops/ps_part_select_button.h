#pragma once

#include "engine/assets/sprite.h"
#include "gear/common/sort_parameters.h"
#include "gear/shops/checked_cell.h"

class EquipmentStatusDisplayManager;
class InfoPopUpManager;
class PartsShopSellController;
class PartsShopUIManager;

// One owned part in the sell list: a tap puts it in the basket or takes it out.
class PSPartSelectButton : public CheckedCell {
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

  void SetData(const Shared<NetworkData::WebItem>& item, bool isCardInfo, SortParams sortKey, int btnId);
  void AddToSellList();
  void ShowWeaponInfoPopUp();

 private:
  void OnStart() override;
  void Unmark();
  void Mark();
};
