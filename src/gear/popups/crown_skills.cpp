/*
 * Looks up the sprites of crown skills, fills the window that explains one skill, and wires skills
 * to the buttons that open it. A click reaches one of three open methods, one per kind of skill,
 * and each passes through Open, which rewrites the whole window before showing it. The sprite pool
 * may be absent, so its users check for it and go without the sprite. The library functions either
 * make a button per skill in a container or put the skills on one given button.
 */
#include "gear/popups/crown_skills.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "foundation/core/extensions.h"
#include "gear/common/widgets.h"

// Searches for the template on each call and keeps nothing, so callers have to test the result
// before using it.
Ref<CrownSkillIconPool> CrownSkillIconPool::Instance() {
  const auto prototype = Resources::FindPrototype(kPath);
  return prototype ? prototype->Get<CrownSkillIconPool>() : nullptr;
}

Sprite CrownSkillIconPool::GetJobSkillIconSprite(int jobId) const {
  // The first entry for a job wins if there are several. A job without an entry gets an empty
  // sprite.
  const auto found = std::ranges::find(crownSkillJobSkillIconSprites, jobId, &JobSkillIcon::jobId);
  return found == crownSkillJobSkillIconSprites.end() ? Sprite() : found->sprite;
}

Sprite CrownSkillIconPool::GetCrownSkillRarityBadgeSprite(int rarity) const {
  // Rarity is used directly as an index from 0. With three sprites, 0 to 2 are valid, while -1 and
  // 3 give an empty sprite. The signed size keeps the comparison with a negative rarity correct.
  return rarity >= 0 && rarity < std::ssize(crownSkillRaritySprites) ? crownSkillRaritySprites[rarity] : Sprite();
}

void CrownPopUp::OnWake() { closePopup->onClick.Add(this, &CrownPopUp::Hide); }

void CrownPopUp::OpenStatusCrownSkillDetailWindow(const Shared<Master::CrownSkillStatusSkill>& skill) {
  // The skill is passed twice: once for its name, text and rarity, and once for its stat changes,
  // which only this kind carries.
  if (skill) Open(*skill, nullptr, *skill);
}

void CrownPopUp::OpenUtilityCrownSkillDetailWindow(const Shared<Master::CrownSkillUtilitySkill>& skill) {
  // A blank set of changes is passed so that the numbers of a status skill shown earlier are
  // overwritten.
  if (skill) Open(*skill, nullptr, {});
}

void CrownPopUp::OpenJobCrownSkillDetailWindow(const Shared<Master::CrownSkillJobSKill>& skill) {
  if (skill) Open(*skill, skill, {});
}

// One window serves all three kinds, so every part is set on each opening, including those the
// skill at hand has no use for. Skipping one would leave the last skill's values on show.
void CrownPopUp::Open(const Master::CrownSkill& skill, const Shared<Master::CrownSkillJobSKill>& asJobSkill,
                      const Master::CrownSkillStatusSkill& changes) {
  SetCrownSkillGeneralInfo(skill);
  SetJobSkillIcons(asJobSkill);
  SetStatusChange(changes);
  Object().SetActive(true);
}

void CrownPopUp::SetCrownSkillGeneralInfo(const Master::CrownSkill& skill) {
  crownTitle->SetText(skill.name);
  crownDesc->SetText(skill.description);
  const auto pool = CrownSkillIconPool::Instance();
  if (crownSkillRarityBadge && pool) crownSkillRarityBadge->sprite = pool->GetCrownSkillRarityBadgeSprite(skill.rarity);
}

void CrownPopUp::SetJobSkillIcons(const Shared<Master::CrownSkillJobSKill>& skill) {
  // The indicator and the job icon exclude each other: an absent job skill turns the first on and
  // the second off.
  nonJobSkillIndicator->SetActive(!skill);
  gear::SetShown(static_cast<bool>(skill), jobSkillIcon);
  const auto pool = CrownSkillIconPool::Instance();
  if (skill && jobSkillIcon && pool) jobSkillIcon->sprite = pool->GetJobSkillIconSprite(skill->jobId);
}

void CrownPopUp::SetStatusChange(const Master::CrownSkillStatusSkill& skill) {
  SetStatusChangeTextColor(skill.attackChange, *crownAttack);
  SetStatusChangeTextColor(skill.defenceChange, *crownDefense);
  SetStatusChangeTextColor(skill.speedChange, *crownSpeed);
  SetStatusChangeTextColor(skill.kiaiChange, *crownEmotion);
}

void CrownPopUp::SetStatusChangeTextColor(int value, Text& label) {
  // Zero is written separately because the signed format would give "+0". A value of 5 becomes
  // "+5" in green, -3 becomes "-3" in red.
  label.SetText(value == 0 ? "0" : fmt::format("{:+}", value));
  label.color = value > 0 ? colors::kGreen : value < 0 ? colors::kRed : colors::kWhite;
}

namespace CrownSkillLib {
namespace {

// `buttonFor` gives the button on which a skill's action goes.
template <class ButtonFor>
void Wire(const Records<Master::CrownSkillStatusSkill>& statusSkills,
          const Records<Master::CrownSkillUtilitySkill>& utilitySkills,
          const Records<Master::CrownSkillJobSKill>& jobSkills, const Ref<CrownPopUp>& window, ButtonFor buttonFor) {
  const auto wireAll = [&](const auto& skills, auto open) {
    for (const auto& skill : skills.OrEmpty()) {
      // The button is asked for only once the skill is known to be present, so an empty entry
      // makes no button. The skill is bound to the handler, which is how the window learns what to
      // show.
      if (skill) buttonFor(*skill)->onClick.Add(window, open, skill);
    }
  };
  // This order fixes the order of the buttons in a container. On a shared button it decides which
  // skill is opened last and so stays on show: a job skill before a utility skill, and that before
  // a status skill.
  wireAll(statusSkills, &CrownPopUp::OpenStatusCrownSkillDetailWindow);
  wireAll(utilitySkills, &CrownPopUp::OpenUtilityCrownSkillDetailWindow);
  wireAll(jobSkills, &CrownPopUp::OpenJobCrownSkillDetailWindow);
}

}  // namespace

void SetCrownSkillJobSkillInfo(const Records<Master::CrownSkillStatusSkill>& statusSkills,
                               const Records<Master::CrownSkillUtilitySkill>& utilitySkills,
                               const Records<Master::CrownSkillJobSKill>& jobSkills,
                               const Template<Button>& crownSkillButton,
                               const Ref<SceneObject>& crownSkillButtonContainer,
                               const Ref<CrownPopUp>& crownSkillDetailWindow) {
  // Without this, filling the container for a second item would add its buttons after those of the
  // first.
  SceneObjectExtensions::ClearChild(crownSkillButtonContainer);
  Wire(statusSkills, utilitySkills, jobSkills, crownSkillDetailWindow, [&](const Master::CrownSkill& skill) {
    return InstantiateCrownSkillButton(skill, crownSkillButton, crownSkillButtonContainer);
  });
}

void SetCrownSkillJobSkillInfo(const Records<Master::CrownSkillStatusSkill>& statusSkills,
                               const Records<Master::CrownSkillUtilitySkill>& utilitySkills,
                               const Records<Master::CrownSkillJobSKill>& jobSkills,
                               const Ref<Button>& crownSkillButton, const Ref<CrownPopUp>& crownSkillDetailWindow) {
  // Wire adds its handlers with the window as their target, so they are taken off by the same
  // window. Otherwise a click would also open the skills of items shown before.
  if (crownSkillDetailWindow) crownSkillButton->onClick.Remove(crownSkillDetailWindow.Get());
  Wire(statusSkills, utilitySkills, jobSkills, crownSkillDetailWindow,
       [&](const Master::CrownSkill&) { return crownSkillButton; });
}

Ref<Button> InstantiateCrownSkillButton(const Master::CrownSkill& skill, const Template<Button>& crownSkillButton,
                                        const Ref<SceneObject>& container) {
  const auto button = crownSkillButton.Instantiate(container);
  // The button template must hold a text among its children; its image, by contrast, may be
  // missing.
  button->Object().GetInChildren<Text>()->SetText(skill.name);
  const auto pool = CrownSkillIconPool::Instance();
  if (button->image && pool) button->image->sprite = pool->GetCrownSkillButtonSprite(skill.rarity);
  button->Object().SetActive(true);
  return button;
}

}  // namespace CrownSkillLib
