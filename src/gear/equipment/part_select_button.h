#pragma once

#include <string>
#include <vector>

#include "foundation/config/url_master.h"
#include "foundation/net/web_request_parameters.h"
#include "foundation/records/items.h"
#include "gear/common/equipment_records.h"
#include "gear/common/list_cell.h"
#include "gear/common/sort_parameters.h"

class ColorSelectionManager;
class ConfirmEquipButton;
class EquipmentBaseUIController;
class EquipmentController;
class EquipmentUIManager;
class InfoPopUpManager;
class WebRequestFactory;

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

  // The older road, which tries on and equips one item at a time. This screen binds none of it.
  Ref<WebRequestFactory> wrFact;
  Ref<InfoPopUpManager> infoPopUp;
  Ref<ConfirmEquipButton> confirm;
  int id = 0;  // In the confirm button's list.
  Shared<NetworkData::WebItem> armedPart = Shared<NetworkData::WebItem>::New();
  int colorId = 0;
  bool isTrialArmorSelected = false;
  bool isShowingCardInfo = false;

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
  // The palette of this item's colours, whose taps try it on at its position.
  void setColorPalet();

  // Older road: kinds that are worn at once equip on the first tap, others are tried on and equip on the second.
  void Equip();
  void TryColor(int color);
  void ShowWeaponInfoPopUp();

 private:
  void OnWake() override;
  void ShowSprite(const std::string& url, bool isCard);
  void Try();
  void SendEquip();
  void Send(UrlType type, void (PartSelectButton::*onReply)(const WebReply&));
  void TryCallBack(const WebReply& reply);
  void EquipCallBack(const WebReply& reply);
};

// The second tap of the older road: equips the item of the button that was tried last.
class ConfirmEquipButton : public Component {
 public:
  std::vector<Ref<PartSelectButton>> partsButtons;
  int buttonSelected = 0;

  void Show(int index);
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  void Equip();
};
