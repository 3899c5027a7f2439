#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/item_replies.h"
#include "gear/common/equipment_records.h"
#include "gear/common/url_sprite_cache.h"

class CardInformationPopUp;
class EquipButtonManager;
class EquipmentBaseUIController;
class EquipmentConnectionPopUp;
class EquipmentController;
class EquipmentInformationPopUp;
class EquipmentTabController;
class ErrorPopUpController;
class FavoriteDetailPopup;
class FavoriteDisplayPopUp;
class FavoriteRegistPopup;
class PartSelectButton;
class WeaponsDisplayManager;

// One item of the trial list.
struct TrialEquipInfo {
  int OwnedItemId = 0;
  bool IsTrial = false;
  bool IsCostOver = false;
};

// The state of the equipment screen: it takes every reply, and turns it into what the view shows.
class EquipmentUIManager : public Component {
 public:
  Ref<EquipmentBaseUIController> equipCont;
  Ref<FavoriteDisplayPopUp> favoriteDisplay;
  Ref<FavoriteDetailPopup> favoriteDetail;
  Ref<FavoriteRegistPopup> favoriteRegist;
  Ref<EquipmentInformationPopUp> equipmentInformation;
  Ref<CardInformationPopUp> cardInformation;
  Ref<WeaponsDisplayManager> weaponsDisplay;
  Ref<EquipmentTabController> tabCont;
  Ref<EquipmentConnectionPopUp> objConnect;
  Ref<ErrorPopUpController> errorPopup;
  Ref<EquipmentController> objEquipController;
  Ref<EquipButtonManager> objEquipButtonManager;
  Ref<Text> weaponName;

  // Rebuilt by every trial and remove-trial reply, and cleared by a reset or a new full state.
  std::vector<TrialEquipInfo> PartSelectButtons;

  // What the older road sends; this screen never changes the three ids.
  std::string positionId = "30";
  std::string partsKind = "3";
  std::string favoriteId = "1";
  std::string tryingOwnedItemIdStr;
  // The older road's loadout on display and owned items, read by the fixed card slots, and its equipped item and
  // player values, to which its reset goes back; nothing here fills them.
  Shared<NetworkData::WebFavorite> favoriteOnDisplay;
  Records<NetworkData::WebItem> ownedItems;
  Shared<NetworkData::WebItem> equippedItem;
  Shared<NetworkData::PlayerStatus> playerStatus;
  const std::string& GetFavoriteId() const { return favoriteId; }
  const std::string& GetPositionId() const { return positionId; }
  const std::string& GetPartsKind() const { return partsKind; }
  const Records<NetworkData::WebItem>& GetItems() const { return ownedItems; }
  const Shared<NetworkData::WebFavorite>& GetCurrentFavorite() const { return favoriteOnDisplay; }
  // Whether the older road's kind is the cards'.
  bool IsCard() const;
  // Whether the loadout on display wears that owned item; an empty slot wears none.
  bool IsEquipped(const std::string& ownedItemIdStr) const;
  // Whether putting the item on in place of the equipped one would go over the most that may be worn.
  bool IsCostOver(const NetworkData::WebItem& item) const;
  // The older road's trial: the look, the name and the values with the item on.
  void UpdateTry(const NetworkData::TryNewStatus& tried, const NetworkData::WebItem& item);
  // Ends the older road's trial: back to the favourite's look, the equipped item and the player's values.
  void ResetTry();

  // The view.
  void ChangeAvatar(const std::string& url);
  void ChangeBackground(const std::string& url);
  void ChangeBackground(Sprite sprite);
  void ChangeFrame(const std::string& url);
  void DisplayCards();
  void HideCards();
  void SetFavoriteId(std::string_view favoriteId);
  void SetUserWeaponStatus(const Shared<NetworkData::WebItem>& item);

  // Replies.
  void initSceneSetting(const Shared<Equipment::ResponseInit>& reply);
  void changeEquipCategory(const Shared<Equipment::ResponseInit>& reply);
  void tryEquip(const Shared<Equipment::ResponseTrial>& reply, int ownedItemId, int positionId, int colorId);
  void removeTrial(const Shared<Equipment::ResponseTrial>& reply);
  void resetTrial(const Shared<Equipment::ResponseInit>& reply);
  void removeEquip(const Shared<Equipment::ResponseRemove>& reply);
  void equip(const Shared<Equipment::ResponseInit>& reply);
  void favoriteAction(const Shared<Equipment::ResponseInit>& reply);
  void showDetailPopup(const Shared<Equipment::ResponseDetail>& reply);
  void showFavoritePopup(const Equipment::ResponseFavoriteList& reply);
  void showFavoriteDetailPopup(const Equipment::ResponseFavoriteDetail& reply, bool isGroupBattleFavorite,
                               const std::string& favoriteName);
  void UpdateGroupBattleFavoriteFlag(const Equipment::GroupBattleFavorite& reply);
  void UpdateFavoriteName(const Equipment::FavoriteName& reply, int favoriteId, const std::string& favoriteName);
  void showItemLockPopup(const Equipment::ResponseLock& reply);

  // A parts-kind node has been picked.
  void changePartsKind();
  void SetButtonStatus();
  // Flips the held lock state of that owned item; the cell, if it is still there, flips its label.
  void ChangedItemLockInfo(int ownedItemId, const Ref<PartSelectButton>& button);

  // A list picture, from the screen's few held ones when it can.
  Sprite FetchSprite(const std::string& url, bool isCard) { return sprites_.Fetch(url, isCard); }

 private:
  void ShowAvatarOrCards(const std::string& avatarUrl, const std::string& bgUrl, const std::string& frameUrl,
                         const Records<Equipment::Equip>& cards);
  void ShowAvatarOrHeldCards();
  void SetLayers(const std::string& avatarUrl, const std::string& bgUrl, const std::string& frameUrl);
  void ShowOlderLook(const std::string& avatarUrl, const std::string& bgUrl, const std::string& frameUrl);
  void RebuildTrialList(const Equipment::ResponseTrial& reply);
  void TakeTrialLoadout(const Equipment::ResponseTrial& reply);
  void ShowError(const std::string& errorType, std::initializer_list<std::string_view> allowed);

  UrlSpriteCache sprites_;
};
