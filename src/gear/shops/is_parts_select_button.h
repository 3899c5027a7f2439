#pragma once

#include <cstdint>

#include "engine/assets/sprite.h"
#include "foundation/net/web_request_parameters.h"
#include "gear/common/list_cell.h"
#include "gear/common/sort_parameters.h"

class ISBuyPopUp;
class ItemsShopUIManager;
class WebRequestFactory;

namespace NetworkData {
struct ItemShopInventory;
}

// One item for sale: a tap opens its buy pop-up, and the purchase goes out through it.
class ISPartsSelectButton : public ListCell {
 public:
  Ref<ItemsShopUIManager> uiMan;
  Ref<ISBuyPopUp> infoPopUp;
  Ref<WebRequestFactory> wrFact;

  Sprite buttonSprite;
  Shared<NetworkData::WebItem> armedPart;
  int id = 0;

  void SetData(const Shared<NetworkData::WebItem>& item, int btnId);
  void ShowBuyPopUp();
  void ItemShopBuyWebRequest(WebRequestParameters request);

 private:
  void BuyWeaponCallBack(const Shared<NetworkData::ItemShopInventory>& reply);
};

// How many of an item to buy, and for how many koban.
class ISBuyPopUp : public Component {
 public:
  Ref<Image> itemToBuy;
  Ref<Text> itemName;
  Ref<Text> itemDescription;
  Ref<Text> itemEffect;
  Ref<Text> possesedTotalItemNumber;
  Ref<Text> possesedPersonalItemNumber;
  Ref<Text> numberOfItemsToBuy;
  Ref<Text> confirmationText;
  Ref<SceneObject> buyButtons;
  Ref<SceneObject> kobanBuyButtons;  // In place of the buy buttons while the koban fall short.
  Ref<ItemsShopUIManager> uiman;

  Sprite popUpSprite;
  Shared<NetworkData::WebItem> infoForBuy;
  Ref<ISPartsSelectButton> parent;
  int itemNumber = 1;
  float playerKoban = 0;
  int pricePerUnit = 0;

  void SetSprite(const Sprite& sprite);
  // An item without a whole price is logged and not offered.
  bool Show(const Shared<NetworkData::WebItem>& info, const Ref<ISPartsSelectButton>& caller);
  void Hide() { Object().SetActive(false); }
  void AddItemsToBuy();
  void SubstractItemsToBuy();
  void MaxNumber();
  void BuyAction();

 private:
  std::int64_t Total() const { return std::int64_t{itemNumber} * pricePerUnit; }
  void ShowQuantity();
  void BuildText(std::int64_t priceToPay);
};

// After a purchase: leads to where the item is used.
class ItemUsePopUp : public Component {
 public:
  Ref<ItemsShopUIManager> uiMan;
  ItemShopDisplay itemType = ItemShopDisplay::None;

  void Show(ItemShopDisplay displayItemType);
  void Redirect();
  void Hide() { Object().SetActive(false); }
};
