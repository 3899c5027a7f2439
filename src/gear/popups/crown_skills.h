#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/master.h"

// The sprites of crown skills. It is read from its template, which no scene holds.
class CrownSkillIconPool : public Component {
 public:
  static constexpr std::string_view kPath = "Templates/IconPools/CrownSkillIconPool";

  struct JobSkillIcon {
    int jobId = 0;
    Sprite sprite;
  };

  std::vector<Sprite> crownSkillRaritySprites;
  std::vector<JobSkillIcon> crownSkillJobSkillIconSprites;
  Sprite crownSkillButtonSprite;

  // Empty when the template is not registered.
  static Ref<CrownSkillIconPool> Instance();

  Sprite GetJobSkillIconSprite(int jobId) const;
  Sprite GetCrownSkillRarityBadgeSprite(int rarity) const;
  Sprite GetCrownSkillButtonSprite(int /*rarity*/) const { return crownSkillButtonSprite; }
};

// The window that explains one crown skill.
class CrownPopUp : public Component {
 public:
  Ref<Text> crownTitle;
  Ref<Image> crownSkillRarityBadge;  // Optional.
  Ref<Text> crownDesc;
  Ref<Text> crownAttack;
  Ref<Text> crownDefense;
  Ref<Text> crownSpeed;
  Ref<Text> crownEmotion;
  Ref<Button> closePopup;
  Ref<SceneObject> nonJobSkillIndicator;
  Ref<Image> jobSkillIcon;  // Optional.

  // An absent skill opens nothing.
  void OpenStatusCrownSkillDetailWindow(const Shared<Master::CrownSkillStatusSkill>& skill);
  void OpenUtilityCrownSkillDetailWindow(const Shared<Master::CrownSkillUtilitySkill>& skill);
  void OpenJobCrownSkillDetailWindow(const Shared<Master::CrownSkillJobSKill>& skill);
  void Hide() { Object().SetActive(false); }

 private:
  void OnWake() override;

  void Open(const Master::CrownSkill& skill, const Shared<Master::CrownSkillJobSKill>& asJobSkill,
            const Master::CrownSkillStatusSkill& changes);
  void SetCrownSkillGeneralInfo(const Master::CrownSkill& skill);
  void SetJobSkillIcons(const Shared<Master::CrownSkillJobSKill>& skill);
  void SetStatusChange(const Master::CrownSkillStatusSkill& skill);
  static void SetStatusChangeTextColor(int value, Text& label);
};

// Turns an item's crown skills into buttons that open their window.
namespace CrownSkillLib {

// Empties the container, and puts a button into it for each skill.
void SetCrownSkillJobSkillInfo(const Records<Master::CrownSkillStatusSkill>& statusSkills,
                               const Records<Master::CrownSkillUtilitySkill>& utilitySkills,
                               const Records<Master::CrownSkillJobSKill>& jobSkills,
                               const Template<Button>& crownSkillButton,
                               const Ref<SceneObject>& crownSkillButtonContainer,
                               const Ref<CrownPopUp>& crownSkillDetailWindow);

// Puts all skills on one button, in place of those it had. The window ends up showing the last.
void SetCrownSkillJobSkillInfo(const Records<Master::CrownSkillStatusSkill>& statusSkills,
                               const Records<Master::CrownSkillUtilitySkill>& utilitySkills,
                               const Records<Master::CrownSkillJobSKill>& jobSkills,
                               const Ref<Button>& crownSkillButton, const Ref<CrownPopUp>& crownSkillDetailWindow);

Ref<Button> InstantiateCrownSkillButton(const Master::CrownSkill& skill, const Template<Button>& crownSkillButton,
                                        const Ref<SceneObject>& container);

}  // namespace CrownSkillLib
