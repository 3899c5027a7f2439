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
  // A weapon, a card or the buddy, and the skill that it gives.
  struct SkillView {
    Ref<Image> picture;
    Ref<Text> name;
    Ref<Text> skillName;
    Ref<Text> effect;
    Ref<SkillEffectPresenter> range;  // A card has none.
  };
  struct Tab {
    Ref<Button> button;
    Ref<SceneObject> view;
    Ref<SceneObject> contentRect;
  };

  Ref<SceneObject> view;
  Ref<Button> closeButton;
  Ref<Text> nameLabel, levelLabel, hpLabel, attackLabel, defenseLabel, speedLabel, manaLabel;
  Ref<JobIcon> jobIcon;
  Sprite noSetCard;
  Sprite kurovaneCard;

  Tab equipTab, crownTab, protectionTab, buddyBlastTab;
  Sprite selectedTabSprite;
  Sprite unselectedTabSprite;

  SkillView rightWeapon, leftWeapon;
  std::array<SkillView, 3> cards;
  std::vector<Ref<SizeFitter>> equipContentSizeFitter;

  Template<Button> crownViewListItem;
  Template<> noCrownText;
  Ref<CrownPopUp> crownSkillDetailWindow;

  Template<ProtectionViewListItem> protectionViewListItem;
  Template<> noProtectionText;

  SkillView buddyBlast;
  Ref<SceneObject> buddyBlastSkillView;
  Ref<Text> noBuddyBlastText;

  // It opens on the tab that was chosen last.
  void ShowInformation(const NetworkData::InitPlayer& participant);
  void ShowInformationKurovane();
  // Also clears the ranges for the next participant.
  void HideWindow();

  void ShowEquipWindow() { Select(equipTab); }
  void ShowCrownWindow() { Select(crownTab); }
  void ShowProtectionWindow() { Select(protectionTab); }
  void ShowBuddyBlastWindow() { Select(buddyBlastTab); }

 private:
  void OnStart() override;
  void Select(const Tab& chosen);

  void ShowValues(const NetworkData::InitPlayer& participant);
  void ShowEquipment(const NetworkData::InitPlayer& participant);
  void ShowWeapon(const SkillView& shown, int id, const std::string& itemName, const Shared<Master::Weapon>& weapon,
                  const std::string& thumbnailUrl);
  void ShowCard(const SkillView& shown, int id, const std::string& itemName, int level,
                const Shared<Master::CardSkill>& skill, const std::string& cardUrl);
  void ShowCrownSkills(const NetworkData::InitPlayer& participant);
  void ShowProtections(const Records<Master::Protection>& protections);
  void ShowBuddy(const NetworkData::InitPlayer& participant);
  void FitEquipment();
};
