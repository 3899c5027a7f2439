#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "foundation/records/item_replies.h"
#include "gear/common/equipment_records.h"

class CrownPopUp;
class InfoPopUpManager;
class SkillEffectPresenter;
class SkillPopUp;
class TuneStarDisplay;

// The screen that asks for an item's details.
enum class PopupType { Equipment = 1, PartsShop = 2, PartsBuy = 3 };

// What the pop-ups of a part and of a card share. Each is filled either from a listed item and the reply about it
// (`Show`), or from the equipment screen's detail record (`ShowPopup`).
class InformationPopUp : public Component {
 public:
  Ref<Image> armedPartImage;
  Ref<Text> itemName;
  Ref<Text> itemCost;
  Ref<Text> wornRate;
  Ref<Text> attack;
  Ref<Text> defense;
  Ref<Text> speed;
  Ref<Text> emotion;
  Ref<Text> itemDescription;
  Ref<Text> strengthLevel;
  Ref<Slider> itemTuneGauge;
  Ref<Button> itemTuneBtn;
  Ref<Button> marketBtn;
  Ref<Button> btnResonance;
  Ref<TuneStarDisplay> stars;
  Ref<SceneObject> rangeArea;  // Holds the grid, its title and its arrows.
  Ref<SkillEffectPresenter> skillEffectDisplay;
  Ref<Text> skillDisplayTitle;
  Ref<InfoPopUpManager> popUpManager;
  Ref<SkillPopUp> skillPopUp;

  int intOwnedItemId = 0;

  void OpenResonancePopup();
  void ChangeSceneToTune() const;

 protected:
  using Stats = std::array<std::string, 4>;

  void OnWake() override;

  // Each value over its best, as "12/30".
  static Stats StatsOf(const NetworkData::ItemPopupDataOwnedItemData& owned);
  static Stats StatsOf(const Equipment::ResponseDetail& detail);
  void WriteStats(const Stats& stats);

  void ShowPicture(const std::string& url, bool isCard);
  void ShowStars(bool isTuneStar, int tuneStar);
  void ShowTuning(const NetworkData::ItemPopupDetail& detail);
  void ShowTuning(const Equipment::ResponseDetail& detail);
  // Shows the button with that action in place of the last filling's, or hides it.
  void OfferSkill(const Ref<Button>& button, bool isOffered, std::function<void()> open);
  void OfferSkill(const Ref<Button>& button, bool isOffered, void (SkillPopUp::*view)());
};

// The details of a part.
class EquipmentInformationPopUp : public InformationPopUp {
 public:
  Ref<SceneObject> levelArea;
  Ref<Button> bossBattleSkill;
  Ref<Button> groupBattleSkill;
  Ref<Button> crownSkill;
  Ref<Button> protectionButton;
  Ref<CrownPopUp> crownPopUp;

  void Show(const Shared<NetworkData::WebItem>& armedPart, const NetworkData::ItemPopupDataResult& itemPopupDetail,
            PopupType popupType);
  void ShowPopup(const Equipment::ResponseDetail& objDetail);
  void Hide();

  void ShowNext() { ShowRange(displayedSkill_ + 1); }
  void ShowPrevious() { ShowRange(displayedSkill_ - 1); }
  void ShowGroupBattleSkillPopUp();
  void ShowBossBattleSkillPopup();
  void ChangeSceneToMarket() const;

  static std::string getResonanceStatus(int value);

 private:
  struct RangeView {
    std::string_view title;
    Array<Position> cells;
    Color color;
    std::string fault;  // Logged when the view is shown.
  };

  void ShowListedSkills();
  void ShowTuneControls(bool shown);
  template <class Detail>
  void ShowCrownSkills(const Detail& detail);
  void ShowProtections(const Records<Equipment::Protection>& protections, bool isWeapon);

  void SetRanges(const Shared<NetworkData::ItemPopupDetail>& detail);
  void SetRanges(const Equipment::ResponseDetail& detail);
  void ShowRange(int view);

  Shared<NetworkData::WebItem> displayedPart_;
  std::array<RangeView, 3> ranges_;
  int displayedSkill_ = 0;
};

// The details of a card.
class CardInformationPopUp : public InformationPopUp {
 public:
  Ref<Button> btnSkill;
  Ref<Button> deadlySkill;
  Ref<Text> skillName;
  Ref<Text> skillLevel;
  Ref<SceneObject> zoomView;
  Ref<Image> bigImage;

  void Show(const Shared<NetworkData::WebItem>& armedPart, const NetworkData::ItemPopupDataResult& itemPopupDetail);
  void ShowPopup(const Equipment::ResponseDetail& objDetail);
  void Hide() { Object().SetActive(false); }

  void ShowGroupBattleSkillPopUp();
  void ChangeSceneToMarket() const;
  void zoomImageAction();
  void hideImage() { zoomView->SetActive(false); }

 private:
  void ShowCard(int ownedItemId, const std::string& name, const std::string& imageUrl);
  void ShowCardSkill(bool hasSkill, const std::string& name, const std::string& description, int level);
  void ShowDeadlySkill(const Equipment::DetailSkills& skills);

  NetworkData::ItemPopupDataResult cardDetailPart_;
  std::string resonanceTargetItemNameStr_;
  std::string imageUrl_;
};
