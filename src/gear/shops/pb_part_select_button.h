#pragma once

#include "gear/common/sort_parameters.h"
#include "gear/shops/checked_cell.h"

class InfoPopUpManager;
class PagedList;
class PartsBuyUIManager;
class PartsShopBuyController;
class WebRequestFactory;

namespace NetworkData {
struct PartsBuyTry;
}

// One part for sale: a tap tries it on and hands it to the buy bar, a second tap puts it back.
class PBPartSelectButton : public CheckedCell {
 public:
  static constexpr int kColorWithoutDefault = 9;

  Ref<PartsBuyUIManager> uiMan;
  Ref<WebRequestFactory> wrFact;
  Ref<InfoPopUpManager> infoPopUp;
  Ref<PartsShopBuyController> pbBuy;
  Ref<PagedList> list;  // Whose cells are this one's neighbours.

  int id = 0;
  Shared<NetworkData::WebItem> armedPart;
  int colorId = kColorWithoutDefault;

  void SetData(const Shared<NetworkData::WebItem>& item, SortParams sortKey, int btnId);
  void Equip();
  void Try();
  void ShowWeaponInfoPopUp();
  bool IsSet() const;

 private:
  void Select();
  void Deselect();
  void ResetOtherButtons(bool includingThis);
  void TryItemCallBack(const Shared<NetworkData::PartsBuyTry>& reply, const Shared<NetworkData::WebItem>& tried);
};
