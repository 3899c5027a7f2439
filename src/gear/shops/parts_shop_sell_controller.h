#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/core/managed_update.h"
#include "foundation/net/web_request_parameters.h"
#include "foundation/records/item_replies.h"
#include "gear/shops/sell_info.h"

class PagedList;
class PartsShopUIManager;
class PSPartSelectButton;
class SellPopUp;
class SellSuccessPopUp;
class WebRequestFactory;

// The sell basket and its bar: up to 15 owned items, each once, in the order they were marked.
class PartsShopSellController : public ManagedUpdateBehavior {
 public:
  static constexpr int kBasketSize = 15;

  Ref<Text> totalSellPrice;
  Ref<Text> itemsToSellCount;
  Ref<Button> itemCont;  // Select all, or reset all.
  Sprite selectAll;
  Sprite resetAll;
  Ref<Button> sell;
  Ref<PagedList> wpDisplay;
  Ref<PartsShopUIManager> shopUIMan;
  Ref<SellPopUp> sellPop;
  Ref<SellSuccessPopUp> successPop;
  Ref<WebRequestFactory> wrFact;

  Shared<gear::WebItems> itemsToSell;  // Absent until the first mark.
  Shared<SellInfo> sellPopUpInfo;
  bool individualSell = false;
  bool existsItemSelected = false;

  // Refuses a full basket, an item already in it, and one whose sell price is no whole number.
  bool Add(const Shared<NetworkData::WebItem>& item);
  void Remove(const NetworkData::WebItem& item);
  bool IsMarkedForSale(const Shared<NetworkData::WebItem>& item) const;
  void SelectResetAll();

  void UpdateMe() override;
  void ShowSellPopUp();
  void PartsShopSellWebRequest(WebRequestParameters request, bool isSellingOnlyOne);

 private:
  void OnStart() override { JoinUpdateList(); }
  std::vector<Ref<PSPartSelectButton>> Buttons() const;
  void SellCallBack(const Shared<NetworkData::WebInventory>& reply);
};

// Confirms a sale, warns of precious and protected items, and sends it.
class SellPopUp : public Component {
 public:
  std::vector<Ref<Button>> sellButtons;  // The second one sells the basket alone, so the copies need no consent.
  Ref<Toggle> acceptFavoriteItemSellToggle;
  Ref<Text> confirmationText;
  Ref<SceneObject> protectionCautionText;
  Ref<SceneObject> favoriteCautionText;
  Ref<SceneObject> lockCautionText;
  Ref<SceneObject> sellIndividually;
  Ref<SceneObject> sellMoreThanOne;
  Ref<PartsShopSellController> sellController;
  Shared<SellInfo> infoForSale;

  void Show(const Shared<SellInfo>& info);
  void Hide() { Object().SetActive(false); }
  void ChangedSellButtons();
  void SellIndividuallyAction() { Sell("1", true); }
  void SellIndividualGroupAction() { Sell("2", false); }
  void SellManyAction() { Sell(std::to_string(infoForSale->amount), false); }

 private:
  void OnWake() override;
  void BuildText();
  void Sell(std::string amount, bool isSellingOnlyOne);
};

// Says what a sale brought, and offers the equipment screen.
class SellSuccessPopUp : public Component {
 public:
  Ref<Text> confirmationText;
  std::int64_t priceSold = 0;

  void SetData(std::int64_t price) { priceSold = price; }
  void Show();
  void Hide() { Object().SetActive(false); }
  void SendToEquipmentScene();
};
