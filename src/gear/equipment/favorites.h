/*
 * Declares the pop-ups for looking through, saving, wearing, marking and naming favourite
 * loadouts. The list creates a tab for each slot, and the detail pop-up opens the renaming one and
 * sends the new name on its behalf. Each pop-up that acts on a slot keeps that slot's id from the
 * moment it is shown, and the requests go out through the equipment controller. The widget
 * references are filled in from outside, before the components are used.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "gear/common/equipment_records.h"

class CallBackPopupController;
class EquipmentController;
class FavoriteDetailPopup;
class FavoriteReNamePopup;

// One slot of the favourites list.
class FavoriteDisplayTab : public Component {
 public:
  // Compared with the update_type of a reply to decide whether the slot is now marked.
  static constexpr std::string_view ADD_GROUP_BATTLE_FAVORITE = "add";
  static constexpr std::string_view DELETE_GROUP_BATTLE_FAVORITE = "delete";
  // Captions of the slot's one button: details for a filled slot, saving for an empty one.
  static constexpr std::string_view REGISTERED_FAVORITE = "詳細";
  static constexpr std::string_view UNREGISTERED_FAVORITE = "登録";

  Ref<Image> avatarThumb;
  Ref<Image> cardImage;
  Ref<Image> cardJob;
  Ref<Image> userJob;
  Sprite fudanashi;  // For a loadout without a card.
  Ref<EquipmentController> objEquipController;
  Ref<Text> favoriteNameText;
  Ref<Button> checkGroupBattleFavoriteButton;
  Ref<Image> checkGroupBattleFavoriteImage;
  // Holds the check mark and its caption, and is hidden as a whole for an empty slot.
  Ref<SceneObject> checkGroupBattleFavoriteObj;
  Ref<Text> registeredButtonText;
  // Must have a child named "Avatar", which setAvatar looks up when avatarThumb is missing.
  Ref<SceneObject> box;
  Ref<SceneObject> emptyNote;  // Optional: says, in the box, that the slot holds nothing.

  int intFavoriteId = 0;
  // Watched from OnWake on, so a change shows without a further call.
  bool IsGroupBattleFavorite = false;

  void setAvatar(const std::string& url);
  // Also makes the slot count as filled, since the job icon's visibility is what OnWake watches.
  void setJobId(int jobId);
  void setCardJobId(int jobId);
  void setCard(const std::string& url);
  void SetFavoriteName(const std::string& favoriteName, const std::string& favoriteId);
  std::string ShownName() const;

  void ShowFavoriteDetailPopup();
  void CheckGroupBattleFavorite();

 private:
  void OnWake() override;
};

// The list of favourite slots, a page at a time.
class FavoriteDisplayPopUp : public Component {
 public:
  Ref<CallBackPopupController> callBackPopupController;
  Ref<FavoriteDetailPopup> objFavoriteDetailPopup;
  Ref<EquipmentController> objEquipController;
  Template<FavoriteDisplayTab> objFavoriteDisplayTab;
  Ref<SceneObject> tabsContentTransform;
  Ref<Button> closeButton;
  Ref<Text> pageLabel;
  // The slots of the page on show, rebuilt with every list reply.
  std::vector<Ref<FavoriteDisplayTab>> tabs;
  // Counted from 1, and kept while the list is hidden, so it reopens on the same page.
  int showPage = 1;
  int pageCount = 4;

  void FavoriteList();
  void ShowPage(int page);
  // Goes round after the last page: with four pages, 3 % 4 + 1 = 4, and 4 % 4 + 1 = 1.
  void NextPage() { ShowPage(showPage % pageCount + 1); }
  // Goes round before the first page. Adding pageCount keeps the left side of % from going
  // negative: from page 1, (1 + 4 - 2) % 4 + 1 = 4; from page 3, 5 % 4 + 1 = 2.
  void PreviousPage() { ShowPage((showPage + pageCount - 2) % pageCount + 1); }
  void ShowFavoritePopup(const Records<Equipment::Favorite>& objFavorite);
  void Hide();
  void UpdateTabsList(const Equipment::GroupBattleFavorite& groupBattleFavorite);
  void UpdateFavoriteName(int favoriteId, const std::string& favoriteName);

 private:
  void OnWake() override;
  // Null when that favourite has no tab on the page on show.
  Ref<FavoriteDisplayTab> TabOf(int favoriteId) const;
};

// A saved loadout: its look, values and cards, and what can be done with it.
class FavoriteDetailPopup : public Component {
 public:
  static constexpr std::string_view GROUP_BATTLE_FAVORITE_ADD_BUTTON_TEXT = "合戦用に登録";
  static constexpr std::string_view GROUP_BATTLE_FAVORITE_DELETE_BUTTON_TEXT = "合戦用から解除";

  bool IsGroupBattleFavorite = false;
  Ref<EquipmentController> objEquipmentCtl;
  Ref<FavoriteReNamePopup> favoriteReNamePopup;
  Ref<Text> attack;
  Ref<Text> defense;
  Ref<Text> speed;
  Ref<Text> emotion;
  Ref<Text> cost;
  Ref<Text> costCard;
  Ref<Image> avatar;
  Ref<Image> bg;
  Ref<Image> frame;
  Ref<SceneObject> CardDisplay;
  Template<SceneObject> Card;  // Its image is named "Picture".
  // Fills the place of a card slot with nothing in it.
  Template<SceneObject> NotCard;
  Ref<Text> groupBattleFavoriteButtonText;
  Ref<Text> TitleText;
  int intFavoriteId = 0;

  void Show(const Equipment::ResponseFavoriteDetail& objFavoriteDetail, bool isGroupBattleFavorite,
            const std::string& favoriteName);
  void Hide() { Object().SetActive(false); }
  void btnFavoriteRegist();
  void btnFavoriteChange();
  void btnFavoriteGroupBattle();
  void btnFavoriteReName();
  void FavoriteReName(const std::string& name);

 private:
  void OnWake() override;
};

// Saves the loadout into an empty slot.
class FavoriteRegistPopup : public Component {
 public:
  Ref<Text> txtTitle;
  Ref<Button> btnRegist;
  Ref<EquipmentController> objEquipController;
  // Set by ShowPopup, and sent when the player confirms.
  int intFavoriteId = 0;

  void ShowPopup(int favoriteId);
  void Hide() { Object().SetActive(false); }
  void clickBtnRegist();
};

// Gives a favourite a name.
class FavoriteReNamePopup : public Component {
 public:
  Ref<InputField> inputField;
  Ref<Button> reNameButton;
  // Sends the new name, as it is the one that knows the favourite's id.
  Ref<FavoriteDetailPopup> favoriteDetailPopup;

  void Show();
  void ReName();
  void Close();
};

// The name a slot shows: its own, or its number.
std::string FavoriteTitle(const std::string& name, int favoriteId);
