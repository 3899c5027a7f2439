#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "foundation/core/managed_update.h"
#include "foundation/net/web_request_parameters.h"
#include "foundation/records/item_replies.h"
#include "gear/shops/sell_info.h"

class BuyPopUp;
class PartsBuyUIManager;
class WebRequestFactory;

// The buy bar of the parts buy screen: the chosen part and its two prices, red where the money is short, and a buy
// button that is refused while both currencies that the part takes are short.
class PartsShopBuyController : public ManagedUpdateBehavior {
 public:
  Ref<Text> buyPriceZeni;
  Ref<Text> buyPriceKoban;
  Ref<Text> weaponName;
  Sprite buy;
  Sprite notEnough;
  Ref<Button> sell;
  Ref<PartsBuyUIManager> uiMan;
  Ref<BuyPopUp> buyPop;
  Ref<WebRequestFactory> wrFact;

  Shared<NetworkData::WebItem> buyingItem;
  int priceKoban = 0;
  int priceZeni = 0;
  float playerKoban = 0;
  float playerZeni = 0;
  bool existsItemSelected = false;

  // Takes the part with the player's money as it is now. A part without whole prices is logged and not taken.
  bool SetData(const Shared<NetworkData::WebItem>& item);
  void Reset() { buyingItem = nullptr; }
  bool IsBuying(const NetworkData::WebItem& item) const;

  void UpdateMe() override;
  void ShowBuyPopUp();
  void PartsShopBuyWebRequest(WebRequestParameters request);

 private:
  void OnStart() override { JoinUpdateList(); }
  void ShowNothingSelected();
  void ShowSelected();
  bool IsRefused() const;
  void BuyCallBack(const Shared<NetworkData::WebStoreInventory>& reply);
};

// Asks which currency to pay a part with, and sends the purchase.
class BuyPopUp : public Component {
 public:
  Ref<Text> confirmationText;
  Ref<SceneObject> buyWithBoth;
  Ref<SceneObject> buyWithOnlyOne;
  Ref<SceneObject> kobanNeeded;
  Ref<SceneObject> coinNeeded;
  Ref<Button> kobanBuy;
  Ref<Button> zeniBuy;
  Ref<Text> onlyOneLabel;  // Names the currency of the one-currency layout.
  Ref<PartsShopBuyController> buyController;

  BuyInfo infoForBuy;
  bool isBuyingSet = false;
  std::string buyType = "gold";

  void Show(BuyInfo info, bool isSet);
  void Hide() { Object().SetActive(false); }
  void BuyWithKoban();
  void BuyWithZeni();
  void BuyAction();

 private:
  void BuildText();
};

// Says that a part has been bought, and offers the equipment screen.
class BuySuccessPopUp : public Component {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  void SendToEquipmentScene();
};
