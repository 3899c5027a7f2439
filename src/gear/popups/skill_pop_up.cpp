/*
 * Fills one window with a weapon skill, a card skill, a deadly skill or a list of protections.
 * There are two ways in: the Set...Popup methods store or add data that a later Show... call
 * opens, while the SetData methods write a record's skill and open the window at once. Both end in
 * Open, which picks the title and the pieces for the view and shows the window last, when the
 * texts are already in place.
 */
#include "gear/popups/skill_pop_up.h"

#include "engine/text/numbers.h"
#include "foundation/assets/image_cache.h"
#include "foundation/core/extensions.h"
#include "foundation/core/screen_fitting.h"
#include "foundation/core/string_extensions.h"
#include "gear/common/widgets.h"

using gear::OrBlank;
using gear::SetShown;

namespace {

constexpr std::string_view protectionCaution = "\n<color=#b22222>※加護Lvの上昇により効果はUPします</color>";
constexpr std::string_view kStepAhead = "#636363";
constexpr int kPercentStep = 1;

// A number that a record leaves out reads as 0.
std::string OrZero(const std::string& number) { return number.empty() ? "0" : number; }

std::string LevelMark(std::string_view level) { return fmt::format("<color=yellow>Lv{}</color>", level); }

std::string BossSkillName(std::string_view name, int level) {
  // A level of 0 or less means the skill is not owned yet: level 3 adds "Lv.3" to the name, level
  // 0 adds the note instead.
  return level > 0 ? fmt::format("{} Lv.{}", name, level) : fmt::format("{}(未取得)", name);
}

// A line for each step, and the cap of a percentage.
std::string GrowthText(const Equipment::Protection& protection) {
  if (protection.is_hidden_growth) return std::string(protectionCaution);
  // A level that can't be read counts as 0, so that steps from level 1 up are drawn as still
  // ahead.
  const int level = TryParseInt(protection.lv).value_or(0);
  std::string text;
  bool isPercent = false;
  for (const auto& step : protection.grow_info.OrEmpty()) {
    if (!step) continue;
    // Keeps the kind of the last step that is present; the cap below is added only if that one is
    // a percentage.
    isPercent = step->type == kPercentStep;
    const auto line = fmt::format("Lv{} {}{}", step->protection_lv, FloatText(step->effect), isPercent ? "%" : "");
    // At protection level 2, steps 1 and 2 keep the text's colour and step 3 turns grey.
    text += '\n' + (step->protection_lv > level ? StringExtension::Coloring(line, kStepAhead) : line);
  }
  const int limit = protection.player_limit_effect_param;
  // A limit of 0 stands for no cap, and no line is added.
  if (isPercent && limit != 0) text += fmt::format("\n※上限{}まで", limit);
  return text;
}

}  // namespace

void SkillPopUp::SetSkillPopup(std::string name, std::string effect, std::string description, int useEp, int level) {
  skill_ = {std::move(name), std::move(effect), std::move(description), useEp, level};
}

void SkillPopUp::SetGBSkillPopup(std::string name, std::string effect, std::string description, int useEp) {
  groupBattleSkill_ = {std::move(name), std::move(effect), std::move(description), useEp};
}

void SkillPopUp::SetCardSkillPopup(std::string name, std::string description, int level) {
  cardSkill_ = {.name = std::move(name), .description = std::move(description), .level = level};
}

// Shares skill_ with the boss battle skill and replaces only its name and description; cost,
// effect and level stay as they were, and ShowDeadly reads none of them.
void SkillPopUp::SetDeadlyPopup(std::string name, std::string description) {
  skill_.name = std::move(name);
  skill_.description = std::move(description);
}

void SkillPopUp::SetProtectionPopup(const Equipment::Protection& protection, bool isFirstCall) {
  // Each call adds one row, so the first call of a filling has to say so, or the rows of the last
  // item stay in the list.
  if (isFirstCall) SceneObjectExtensions::ClearChild(protectionContent);
  const auto row = protectionListItem.Instantiate(protectionContent);
  row->Name->SetText(protection.name);
  row->Lv->SetText(LevelMark(protection.lv));
  row->Description->SetText(protection.description + centerAlign + GrowthText(protection));
  if (!protection.image_url.empty()) {
    row->Icon->sprite =
        ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::protectionIcon, protection.image_url);
  }
  // Both fitters run after the text is written, as they measure it: first the sheet around the
  // description, then the whole row.
  row->Description->Object().Parent()->Get<SizeFitter>()->SizeFit();
  row->sizeFitter->SizeFit();
}

void SkillPopUp::ShowBossBossBattle() {
  OpenWeaponSkill(View::BossBattle, BossSkillName(skill_.name, skill_.level), std::to_string(skill_.useEp),
                  skill_.effect);
}

void SkillPopUp::ShowGroupBattle() {
  const Skill& skill = groupBattleSkill_;
  OpenWeaponSkill(View::GroupBattle, skill.name, std::to_string(skill.useEp), skill.effect);
}

void SkillPopUp::ShowCard() {
  OpenCardSkill(cardSkill_.name, cardSkill_.description, std::to_string(cardSkill_.level));
}

void SkillPopUp::ShowDeadly() {
  // Borrows the weapon's name line and the card's sheet; Open shows just that pair for this view.
  weaponSkillName->SetText(skill_.name);
  cardSkillDescription->SetText(skill_.description);
  Open(View::Deadly);
}

void SkillPopUp::ShowProtectionWindow() { Open(View::Protections); }

void SkillPopUp::SetData(const NetworkData::WebItem& skillInfo, bool isCardSkill) {
  ClearNames();
  // A missing record is passed on as it is, since the overload for a shared record handles it with
  // OrBlank.
  if (isCardSkill) return OpenCardSkill(skillInfo.card_skills);
  const auto& skill = OrBlank(skillInfo.weapon_skills);
  OpenWeaponSkill(View::GroupBattle, skill.group_battle_skill_weapon_name, OrZero(skill.use_ep),
                  skill.content_effect_explain);
}

void SkillPopUp::SetDataCard(const NetworkData::ItemPopupDataResult& skillInfo) {
  ClearNames();
  OpenCardSkill(OrBlank(skillInfo.item_detail).card_skills);
}

void SkillPopUp::SetDataBossBattleSkill(const NetworkData::WebItem& skillInfo) {
  ClearNames();
  // With no skills, null goes on to OrBlank. The pointer keeps a name of its own because skill
  // below is a reference and may lead into the record it holds.
  const auto first = skillInfo.skills.HasItems() ? skillInfo.skills[0] : nullptr;
  const auto& skill = OrBlank(first);
  // An unreadable level becomes 0, which BossSkillName marks as not owned.
  const int level = TryParseInt(skill.level).value_or(0);
  OpenWeaponSkill(View::BossBattle, BossSkillName(skill.name, level), OrZero(skill.use_ep), skill.special_comment);
}

void SkillPopUp::ClearNames() {
  for (const auto& text : {cardSkillName, weaponSkillName, skillEffect}) text->SetText("");
}

void SkillPopUp::OpenWeaponSkill(View view, std::string name, std::string useEp, std::string effect) {
  weaponSkillName->SetText(std::move(name));
  skillCost->SetText(std::move(useEp));
  skillEffect->SetText(std::move(effect));
  Open(view);
}

void SkillPopUp::OpenCardSkill(std::string name, std::string description, const std::string& level) {
  cardSkillName->SetText(std::move(name));
  cardSkillDescription->SetText(std::move(description));
  skillLevel->SetText(LevelMark(level));
  Open(View::Card);
}

void SkillPopUp::OpenCardSkill(const Shared<NetworkData::WebCardSkill>& skill) {
  const auto& card = OrBlank(skill);
  OpenCardSkill(card.name, card.description, OrZero(card.skill_level));
}

void SkillPopUp::Open(View view) {
  // Indexed by the value of View, so the order has to follow that enum. A new view needs its title
  // here as well, because the index is not checked.
  constexpr std::array kTitles{"決戦奥義", "合戦奥義", "陰陽秘術", "必殺奥義", "加護詳細"};
  title->SetText(kTitles[static_cast<std::size_t>(view)]);

  const bool isWeaponSkill = view == View::BossBattle || view == View::GroupBattle;
  weaponSkillInfo->SetActive(isWeaponSkill);
  cardSkillInfo->SetActive(view == View::Card || view == View::Deadly);
  // The two name lines exclude each other: this one serves weapon and deadly skills, the other
  // only card skills, together with the level.
  SetShown(isWeaponSkill || view == View::Deadly, weaponSkillName);
  SetShown(view == View::Card, cardSkillName, skillLevel);
  if (protectionViewObj) protectionViewObj->SetActive(view == View::Protections);
  Show();
}
