#pragma once

#include <string>

#include "foundation/records/item_replies.h"
#include "gear/common/sort_controllers.h"
#include "gear/common/url_sprite_cache.h"

class AvatarDisplayController;
class BuySuccessPopUp;
class CostDisplayController;
class EquipmentStatusDisplayManager;
class FloatingButtonController;
class PagedList;
class PartsShopBuyController;
class PBSortDisplay;
class TabStrip;
class WebRequestFactory;

// The state of the parts buy screen: the last shop list, the shown tab and the player's money, and the views that
// show them.
class PartsBuyUIManager : public Component {
 public:
  Ref<PagedList> weaponsDisplay;
  Ref<TabStrip> tabCont;
  Ref<AvatarDisplayController> avatar;
  Ref<CostDisplayController> costCont;
  Ref<EquipmentStatusDisplayManager> equipmentStatus;
  Ref<FloatingButtonController> floatBtn;
  Ref<PBSortDisplay> sortCont;
  Ref<Text> weaponName;
  Ref<BuySuccessPopUp> succesPopup;
  Ref<PartsShopBuyController> buyBar;

  Shared<NetworkData::WebStoreInventory> masterPartsBuy;
  gear::WebItems inventory;
  PartsBuyType displayType = PartsBuyType::Weapon;
  float koban = 0;
  float zeni = 0;
  Shared<NetworkData::PlayerStatus> currentPlayerStatus;
  Shared<SortParameters> sortPar;
  const std::string partsKind = "3";
  const std::string positionId = "30";

  // Before the first list.
  void Init();
  // A shop list, or the one that a purchase brings.
  void InitShop(const Shared<NetworkData::WebStoreInventory>& serverInfo, bool hasToShowPopup);
  // The list of a tab, from the stored reply.
  void SelectTab(int position);
  void SaveSortChanges(const Shared<SortParameters>& parms);
  void UpdateDisplayWeapons();

  // The player with a part on, as the server has drawn it.
  void UpdateTry(const NetworkData::PartsBuyTry& reply, const NetworkData::WebItem& tryWeapon);
  void UpdateAvatar(const NetworkData::AvatarImages& look);
  void ResetAvatar();
  void ResetUserStatus();

  void ShowSortPopUp();
  void ShowAvatarFull();
  void HideAvatarFull();

  float GetPlayerKoban() const { return koban; }
  float GetPlayerZeni() const { return zeni; }
  bool IsCard() const { return partsKind == gear::kCardKind; }
  UrlSpriteCache& Sprites() { return sprites_; }

 private:
  const Records<NetworkData::WebItem>& ShownList() const;
  void RefreshSortState();
  void ShowItems();

  PBSortController sorter_;
  UrlSpriteCache sprites_;
};

// Opens the parts buy screen: asks for the shop list once the screen is ready.
class PartsBuyController : public Component {
 public:
  Ref<WebRequestFactory> webReq;
  Ref<PartsBuyUIManager> uiMan;

 private:
  void OnStart() override;
};
