#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/records/item_replies.h"
#include "gear/common/equipment_records.h"
#include "gear/common/sort_controllers.h"
#include "gear/common/url_sprite_cache.h"

class EquipmentStatusDisplayManager;
class FloatingButtonController;
class PagedList;
class PartButtonNode;
class PartsInitializer;
class PartsShopSellController;
class SortDisplay;
class TabStrip;
class WebRequestFactory;

// One stop of a tab's row of parts kinds.
struct ArmorParts {
  std::string name;
  std::string partsKindNumber;
  std::string positionId;
};

// The state of the parts shop, where owned parts are sold: the owned items, the parts kind that the list shows, and
// the views of the picked item.
class PartsShopUIManager : public Component {
 public:
  // The kinds and positions under each tab.
  static const std::vector<std::vector<ArmorParts>>& TabTable();

  Ref<PagedList> weaponsDisplay;
  Ref<TabStrip> tabCont;
  Ref<PartsInitializer> partsMan;
  Ref<EquipmentStatusDisplayManager> equipmentStatus;
  Ref<FloatingButtonController> floatBtn;
  Ref<SortDisplay> sortCont;
  Ref<Text> weaponName;
  Ref<Image> card;  // The main picture, as a card or as a part.
  Ref<Image> item;

  gear::WebItems inventory;
  Shared<NetworkData::PlayerStatus> currentPlayerStatus;
  Shared<SortParameters> sortPar;
  std::string displayedPartsKind = "3";
  std::string displayedPositionId = "30";

  void Init();
  // Shows the tab's kinds and picks the one at that position, else the first.
  void SelectTab(int tabPosition, const std::string& positionId = {});

  // A shop list, or the one that a sale brings.
  void InitShop(const Shared<NetworkData::WebInventory>& serverInfo);
  void DisplayWeapons(const std::string& partsKind, const std::string& armedPosition);
  void SaveSortChanges(const Shared<SortParameters>& parms);
  void UpdateDisplayWeapons();

  // Owned copies like the item: the same item at the same level, the item included.
  int ExistsMoreThanOne(const NetworkData::WebItem& item) const;
  bool IsExistsMoreThanOneInsertProtectionItem(const NetworkData::WebItem& item) const;
  bool IsExistsMoreThanOneInsertFavoriteItem(const NetworkData::WebItem& item) const;
  bool IsExistsMoreThanOneInsertLockItem(const NetworkData::WebItem& item) const;

  void SetMainDisplaySprite(const Sprite& sprite);
  void HideMainDisplaySprite();
  void ResetItemName();
  // The main picture, the name and the values of a part that is no longer owned.
  void ClearShownPart();
  bool IsCard() const { return displayedPartsKind == gear::kCardKind; }
  UrlSpriteCache& Sprites() { return sprites_; }

  void ShowSortPopUp();
  void ShowAvatarFull();
  void HideAvatarFull();

 private:
  void OnKindPicked(const PartButtonNode& node);
  void ShowItems();
  template <class Test>
  bool AnyCopy(const NetworkData::WebItem& item, Test test) const;

  PSSortController sorter_;
  UrlSpriteCache sprites_;
};

// Opens the parts shop: asks for the owned items once the screen is ready.
class PartsShopController : public Component {
 public:
  Ref<WebRequestFactory> webReq;
  Ref<PartsShopUIManager> uiMan;

 private:
  void OnStart() override;
};
