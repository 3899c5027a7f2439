#pragma once

#include <string>

#include "engine/prelude.h"
#include "foundation/records/item_replies.h"

class SizeFitter;

// One protection in the skill pop-up's list.
class ProtectionViewListItem : public Component {
 public:
  Ref<Text> Name;
  Ref<Text> Description;
  Ref<Text> Lv;
  Ref<Image> Icon;
  Ref<SizeFitter> sizeFitter;
};

// The panel on which a skill is told: a skill button shows it; its close, or a tap beside it, hides it.
class SkillInformationPopUp : public Component {
 public:
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
};

// The window that explains a skill, or lists a part's protections.
class SkillPopUp : public Component {
 public:
  Ref<SkillInformationPopUp> panel;  // What it is shown on.
  std::string centerAlign;           // Follows every protection's description.
  Ref<Text> title;
  Ref<Text> cardSkillName;
  Ref<Text> weaponSkillName;
  Ref<Text> skillLevel;
  Ref<Text> skillCost;
  Ref<Text> skillEffect;
  Ref<Text> cardSkillDescription;
  Ref<SceneObject> weaponSkillInfo;
  Ref<SceneObject> cardSkillInfo;
  Ref<SceneObject> protectionViewObj;  // Optional.
  Ref<SceneObject> protectionContent;
  Template<ProtectionViewListItem> protectionListItem;

  // These only store; a view opens later.
  void SetSkillPopup(std::string name, std::string effect, std::string description, int useEp, int level);
  void SetGBSkillPopup(std::string name, std::string effect, std::string description, int useEp);
  void SetCardSkillPopup(std::string name, std::string description, int level);
  void SetDeadlyPopup(std::string name, std::string description);
  // Adds a row; the first call of a filling empties the list.
  void SetProtectionPopup(const Equipment::Protection& protection, bool isFirstCall);

  void ShowBossBossBattle();
  void ShowGroupBattle();
  void ShowCard();
  void ShowDeadly();
  void ShowProtectionWindow();

  // These fill a view from a record. What it lacks reads as empty.
  void SetData(const NetworkData::WebItem& skillInfo, bool isCardSkill);
  void SetDataCard(const NetworkData::ItemPopupDataResult& skillInfo);
  void SetDataBossBattleSkill(const NetworkData::WebItem& skillInfo);

  void Show() { panel->Show(); }
  void Hide() { panel->Hide(); }

 private:
  enum class View { BossBattle, GroupBattle, Card, Deadly, Protections };

  struct Skill {
    std::string name;
    std::string effect;
    std::string description;
    int useEp = 0;
    int level = 0;
  };

  // A view filled from a record keeps nothing of the last one.
  void ClearNames();
  void Open(View view);
  void OpenWeaponSkill(View view, std::string name, std::string useEp, std::string effect);
  void OpenCardSkill(std::string name, std::string description, const std::string& level);
  void OpenCardSkill(const Shared<NetworkData::WebCardSkill>& skill);

  Skill skill_;  // The boss-battle skill, or the deadly one.
  Skill groupBattleSkill_;
  Skill cardSkill_;
};
