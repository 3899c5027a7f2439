#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "gear/common/equipment_records.h"
#include "gear/common/sort_parameters.h"

class AvatarDisplayController;
class CardsDisplayController;
class ColorSelectionManager;
class CostDisplayController;
class EquipmentSortDisplay;
class EquipmentSortPopupController;
class EquipmentStatusDisplayManager;
class EquipmentTabController;
class EquipmentUIManager;
class FloatingButtonController;
class PartButtonNode;
class WeaponsDisplayManager;
namespace NetworkData {
struct PlayerStatus;
struct WebPlayer;
}  // namespace NetworkData

// The equipment screen's view: each change of the screen's state goes through here to what draws it. It also holds the
// full state last received and the two loadouts that the list and the status read.
class EquipmentBaseUIController : public Component {
 public:
  static constexpr std::string_view kGuideImageKey = "GuideImage";

  Ref<AvatarDisplayController> avatar;
  Ref<CostDisplayController> cost;
  Ref<FloatingButtonController> floatBtn;
  Ref<EquipmentStatusDisplayManager> equipmentStatus;
  Ref<WeaponsDisplayManager> weaponsDisplay;
  Ref<EquipmentTabController> tabCont;
  Ref<CardsDisplayController> cardsCont;
  Ref<EquipmentUIManager> uiMan;
  Ref<EquipmentSortPopupController> sortPopupCont;
  Ref<EquipmentSortDisplay> sortCont;  // The older sort, on the shops' stored choice; nothing opens it here.
  Ref<ColorSelectionManager> objColorSelect;
  Ref<SceneObject> guideImage;
  Ref<SceneObject> hideGuideImageBtn;
  Ref<Image> lockButtonImage;
  std::array<Sprite, 2> lockButtonSprites;  // Normal, then in lock mode.

  bool isLockMode = false;
  Shared<Equipment::ResponseInit> ResponseInit;
  Records<Equipment::Equip> objEquip;
  Records<Equipment::Equip> objTrialEquip;  // Absent while nothing is tried on.
  bool isAvatarInit = false;
  bool isBackgroundInit = false;
  bool isFrameInit = false;

  void setEquipCategory();
  void setPartsKind();
  void setStatus();
  void setTrialStatus(const Shared<Equipment::DiffStatus>& differences);
  void resetTrialStatus();
  void setCost(const Shared<Equipment::Status>& status);
  void setItem();
  void setEquipItem();
  void setColorPalet(int ownedItemId, int positionId, const Records<Equipment::Colors>& colors, int colorId);
  int getPage() const;
  // Builds the list again from that page.
  void setPage(int page);

  void ChangeAvatar(const std::string& url);
  void ChangeBackground(const std::string& url);
  void ChangeFrame(const std::string& url);
  // Swaps the background's picture out of sight, once the layer has gone and before it comes back.
  void ChangeBackground(Sprite sprite) { Run(SwapBackground(std::move(sprite))); }
  // Shows the three layers once each has been given an address, the kept ones first.
  void ShowAvatar();
  // For a full state that arrives while the cards show: the addresses wait for the avatar's next showing.
  void KeepLayers(std::string avatarUrl, std::string bgUrl, std::string frameUrl);
  void HideAvatar();
  void ShowCard();
  void ShowCardTrial(const Records<Equipment::Equip>& loadout);
  void HideCards();
  // The fixed card slots in place of the avatar.
  void DisplayCards();
  void ShowCardEquipResult();
  void ShowAvatarFull();
  void HideAvatarFull();
  void ShowSortPopUp();
  void UpdateSortButtonStatus(const Shared<SortParameters>& param);

  // The status display. A reset shows the player's totals, with no part's share and no differences.
  void ResetStatus(const NetworkData::PlayerStatus& status);
  void ResetDifferenceStatus();
  void SetUserTryStatus(const NetworkData::WebPlayer& status, const NetworkData::WebItem& item);
  void SetUserWeaponStatus(const Shared<NetworkData::WebItem>& item);
  void SetFavoriteId(std::string_view favoriteId);

  void showGuideImage();
  void hideGuideImage();
  void ChangeLockMode();

  // The selected parts-kind node, if there is one.
  Ref<PartButtonNode> SelectedNode() const;
  bool IsCardTabSelected() const;

 private:
  void OnWake() override;
  // The trial set while there is one, else the loadout.
  const Records<Equipment::Equip>& Worn() const { return objTrialEquip ? objTrialEquip : objEquip; }
  int SelectedPosition() const;
  Sequence SwapBackground(Sprite sprite);

  struct Layers {
    std::string avatar, background, frame;
  };
  std::optional<Layers> keptLayers_;
};

// The three action buttons under the list.
class EquipButtonManager : public Component {
 public:
  Ref<Button> btnEquipment;
  Ref<Button> btnRemoveTrial;
  Ref<Button> btnFavorite;

  void ChangeButton(bool isTrial, bool isCostOver);
};

// One equipped card in the card row; its tap picks the card's position in the carousel.
class EquipCardDisplay : public Component {
 public:
  Ref<Image> Card;
  Ref<Image> job;  // The tile's child "Job".
  Ref<Button> button;
  Ref<class PartsInitializer> objPartsKind;
  int intPositionId = 0;

  // Fills this tile, which has just been copied from the template.
  void Set(int ownedItemId, int positionId, const std::string& imageUrl, int jobId);
  void clickCardImage();
};
