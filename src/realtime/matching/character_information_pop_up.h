#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/participants.h"

class CrownPopUp;
class JobIcon;
class ProtectionViewListItem;
class SizeFitter;
class SkillEffectPresenter;

// The tutorial's guide.
inline constexpr const char* kGuideName = "クロヴァネ";
inline constexpr int kGuideJob = 5;

// Tells about one participant of the matching room: values, equipment, crown skills, protections and buddy.
class CharacterInformationPopUp : public Component {
 public:
  Ref<Text> nameLabel, levelLabel, hpLabel, attackLabel, defenseLabel, speedLabel, manaLabel;
  Ref<JobIcon> jobIcon;

  Ref<Text> rightWeaponName, rightWeaponAttackNameLabel, rightWeaponAttackEffectLabel;
  Ref<Image> rightWeaponThumbnail;
  Ref<SkillEffectPresenter> rightSkillEffectDisplay;
  Ref<Text> leftWeaponName, leftWeaponAttackNameLabel, leftWeaponAttackEffectLabel;
  Ref<Image> leftWeaponThumbnail;
  Ref<SkillEffectPresenter> leftSkillEffectDisplay;  // May be absent.

  Ref<Text> cardName, cardSkillNameLevel, cardSkillEffect;
  Ref<Image> cardImage;
  Ref<Text> card1Name, cardSkill1NameLevel, cardSkill1Effect;
  Ref<Image> cardImage1;
  Ref<Text> card2Name, cardSkill2NameLevel, cardSkill2Effect;
  Ref<Image> cardImage2;

  Sprite noSetCard;     // For an empty weapon, card or buddy.
  Sprite kurovaneCard;  // The guide's card.

  // Each tab's sprites: selected, then not.
  Ref<SceneObject> equipView;
  Ref<Button> selectEquipButton;
  Ref<Image> equipImage;
  std::array<Sprite, 2> equipSprites;
  Ref<SceneObject> equipContentRect;
  std::vector<Ref<SizeFitter>> equipContentSizeFitter;

  Ref<SceneObject> crownView;
  Ref<Button> selectCrownButton;
  Ref<Image> crownImage;
  std::array<Sprite, 2> crownSprites;
  Ref<SceneObject> crownContentRect;
  Template<Button> crownViewListItem;
  Template<> noCrownText;
  Ref<CrownPopUp> crownSkillDetailWindow;

  Ref<SceneObject> protectionView;
  Ref<Button> selectProtectionButton;
  Ref<Image> protectionImage;
  std::array<Sprite, 2> protectionSprites;
  Ref<SceneObject> protectionContentRect;
  Template<ProtectionViewListItem> protectionViewListItem;
  Template<> noProtectionText;

  Ref<SceneObject> buddyBlastView;
  Ref<Button> selectBuddyBlastButton;
  Ref<Image> buddyBlastImage;
  std::array<Sprite, 2> buddyBlastSprites;
  Ref<SceneObject> buddyBlastContentRect;
  Ref<SceneObject> buddyBlastSkillView;
  Ref<Text> noBuddyBlastText;
  Ref<Text> buddyBlastName, buddyBlastAttackEffectLabel;
  Ref<Image> buddyBlastThumbnail;
  Ref<SkillEffectPresenter> buddyBlastEffectDisplay;

  Ref<SceneObject> view;  // The window.

  // It opens on the tab that was chosen last.
  void ShowInformation(const NetworkData::InitPlayer& participant);
  void ShowInformationKurovane();
  // Also clears the ranges for the next participant.
  void HideWindow();

  void ShowEquipWindow();
  void ShowCrownWindow();
  void ShowProtectionWindow();
  void ShowBuddyBlastWindow();

 private:
  // The labels of a weapon or a card, and the skill that it gives.
  struct SkillView {
    Ref<Text> name;
    Ref<Text> skillName;
    Ref<Text> effect;
    Ref<Image> picture;
  };
  struct Tab {
    Ref<Image> image;
    const std::array<Sprite, 2>* sprites;
    Ref<SceneObject> view;
    Ref<SceneObject> contentRect;
  };

  void OnStart() override;
  std::array<Tab, 4> Tabs() const;
  void Select(std::size_t chosen);

  void ShowValues(const NetworkData::InitPlayer& participant);
  void ShowWeapons(const NetworkData::InitPlayer& participant);
  void ShowCards(const NetworkData::InitPlayer& participant);
  // The weapons' and cards' pictures; without a participant, the guide's card.
  void GetCardImage(const NetworkData::InitPlayer& participant);
  void GetCardImage();
  void ShowCrownSkills(const NetworkData::InitPlayer& participant);
  void ShowProtections(const Records<Master::Protection>& protections);
  void ShowBuddy(const NetworkData::InitPlayer& participant);
  void FitEquipment();
};
