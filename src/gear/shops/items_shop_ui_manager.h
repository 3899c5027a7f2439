#pragma once

#include <optional>

#include "foundation/records/item_replies.h"
#include "gear/common/sort_controllers.h"
#include "gear/common/url_sprite_cache.h"

class ISBuyPopUp;
class ItemUsePopUp;
class PagedList;
class PartsInitializer;
class TabStrip;
class WebRequestFactory;

// The state of the item shop: the heal items and materials on sale, the shown tab, and the player's koban.
class ItemsShopUIManager : public Component {
 public:
  Ref<PagedList> weaponsDisplay;
  Ref<TabStrip> tabCont;
  Ref<PartsInitializer> partsMan;
  Ref<ItemUsePopUp> successPopup;

  std::optional<gear::WebItems> inventoryHeal;
  std::optional<gear::WebItems> inventoryItems;
  float koban = 0;
  Shared<NetworkData::PlayerStatus> currentPlayerStatus;
  Shared<SortParameters> sortPar;
  ItemShopDisplay displayedItemType = ItemShopDisplay::All;

  void Init();
  // A shop list, or the one that a purchase brings.
  void InitShop(const Shared<NetworkData::ItemShopInventory>& serverInfo);
  void DisplayWeapons(int tabPosition);
  void ShowSuccessPopUp();
  float GetPlayerKoban() const { return koban; }
  UrlSpriteCache& Sprites() { return sprites_; }

  void MoveToAvatarTop();
  void MoveToKobanBuy();
  void MoveToItemUse();
  void MoveToStrengthen();

 private:
  void SelectTab(int tabPosition);
  void ShowItems();

  ISSortController sorter_;
  UrlSpriteCache sprites_;
};

// Opens the item shop: asks for the goods once the screen is ready.
class ItemsShopController : public Component {
 public:
  Ref<WebRequestFactory> webReq;
  Ref<ItemsShopUIManager> uiMan;

 private:
  void OnStart() override;
};
