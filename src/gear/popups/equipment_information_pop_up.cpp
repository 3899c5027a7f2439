/*
 * Fills the equipment window for a part, either from a listed item with its detail reply (Show) or
 * from one flat detail record (ShowPopup). Both write texts and stats, decide which buttons the
 * part gets, then build three range views with SetRanges and display the first with ShowRange.
 * Show keeps the listed item, and the skill buttons it wires read that item when pressed. Hide
 * also turns off the buttons that not every part has.
 */
#include <algorithm>

#include "engine/text/numbers.h"
#include "engine/ui/controls.h"
#include "foundation/core/shell_link.h"
#include "gear/common/parts.h"
#include "gear/common/status_displays.h"
#include "gear/common/widgets.h"
#include "gear/popups/crown_skills.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/popups/information_pop_ups.h"
#include "gear/popups/skill_effect_presenter.h"
#include "gear/popups/skill_pop_up.h"

using gear::OrBlank;
using gear::SetShown;

namespace {

constexpr Color kCrownName{50 / 255.0f, 1, 1, 220 / 255.0f};
constexpr Color kSkillMark = SkillRowPresenter::kMarked;
constexpr Color kReachMark{0.75f, 0, 0, 1};

constexpr std::string_view kSkillTitle = "奥義範囲";
constexpr std::string_view kAttackTitle = "攻撃範囲";
constexpr std::string_view kMoveTitle = "移動範囲";

// Backgrounds, frames, eyes, mouths and hairstyles have no values to tune.
bool IsOnlyForLooks(std::string_view partsKind) {
  constexpr std::array kKinds{1, 16, 1020, 1030, 1040};
  // A kind that does not parse counts as 0, which is not listed, so such a part is treated as one
  // that can be tuned.
  return std::ranges::count(kKinds, TryParseInt(partsKind).value_or(0)) > 0;
}

// Appends each resonance bonus to the stat text it belongs to, in the markup that `textOf` gives.
// With ListedBonus, "120" and a bonus of 5 become "120<color=yellow> +5</color>".
template <class Record>
std::array<std::string, 4> WithResonance(std::array<std::string, 4> stats, const Record& record,
                                         std::string (*textOf)(int)) {
  // Bonuses are matched to stats by position alone, so this order must stay the same as that of
  // StatsOf.
  const std::array bonuses{record.resonance_ap, record.resonance_dp, record.resonance_sp, record.resonance_ep};
  for (std::size_t i = 0; i < stats.size(); ++i) stats[i] += textOf(bonuses[i]);
  return stats;
}

std::string ListedBonus(int value) { return fmt::format("<color=yellow> +{}</color>", value); }

}  // namespace

std::string EquipmentInformationPopUp::getResonanceStatus(int value) {
  return fmt::format(" <color=yellow>+{}</color>", value);
}

void EquipmentInformationPopUp::Show(const Shared<NetworkData::WebItem>& armedPart,
                                     const NetworkData::ItemPopupDataResult& itemPopupDetail, PopupType popupType) {
  const auto& detail = OrBlank(itemPopupDetail.item_detail);
  const auto& owned = OrBlank(detail.owned_item_data);
  Object().SetActive(true);
  displayedPart_ = armedPart;
  intOwnedItemId = armedPart->owned_item_id;
  // Writes the fuller skills into the caller's own record, and must come before ShowListedSkills,
  // which reads them from there. A reply without skills leaves the listed ones in place.
  if (detail.skills) armedPart->skills = detail.skills;
  if (detail.weapon_skills) armedPart->weapon_skills = detail.weapon_skills;

  ShowPicture(armedPart->image, false);
  itemName->SetText(armedPart->item_name);
  itemCost->SetText(fmt::format("コスト　{}", armedPart->cost));
  wornRate->SetText(fmt::format("破損率 {}%", armedPart->break_rate.empty() ? "0" : armedPart->break_rate));
  WriteStats(WithResonance(StatsOf(owned), owned, ListedBonus));
  itemDescription->SetText(armedPart->description);

  const bool isForLooks = IsOnlyForLooks(armedPart->parts_kind);
  // Goods in the shop are not owned yet, so they get neither tuning controls nor a link to the
  // market.
  const bool isOwned = popupType != PopupType::PartsBuy;
  ShowTuning(detail);
  ShowTuneControls(isOwned && !isForLooks);
  SetShown(!isForLooks, wornRate);
  SetShown(isOwned, marketBtn);

  ShowListedSkills();
  // Has to come after ShowListedSkills, which may just have offered both buttons.
  if (isForLooks) SetShown(false, bossBattleSkill, groupBattleSkill);
  ShowCrownSkills(detail);
  // The listed form has no weapon flag here; the presence of weapon skills in the reply stands in
  // for it.
  ShowProtections(detail.protection_skills, static_cast<bool>(detail.weapon_skills));
  SetShown(owned.is_resonance, btnResonance);

  // Set before ShowRange, which checks whether this area is on to decide if a missing range is
  // worth logging.
  rangeArea->SetActive(armedPart->parts_kind == gear::kWeaponKind);
  SetRanges(itemPopupDetail.item_detail);
  ShowRange(0);
}

void EquipmentInformationPopUp::ShowPopup(const Equipment::ResponseDetail& objDetail) {
  intOwnedItemId = objDetail.owned_item_id;
  ShowPicture(objDetail.image, false);
  itemName->SetText(objDetail.item_name);
  itemCost->SetText(fmt::format("コスト{}", objDetail.cost));
  // A part that cannot be tuned gets an empty text here, because the label itself is shown below
  // in either case.
  wornRate->SetText(objDetail.is_btn_tune ? fmt::format("破損率 {}%", objDetail.break_rate) : "");
  WriteStats(WithResonance(StatsOf(objDetail), objDetail, getResonanceStatus));
  itemDescription->SetText(objDetail.description);

  ShowTuning(objDetail);
  ShowTuneControls(objDetail.is_btn_tune);
  // A part at its top level can still be tuned when stars are open to it: level 10 of 10 leaves
  // the button usable if is_tune_star is set.
  itemTuneBtn->SetInteractable(objDetail.level < objDetail.max_level || objDetail.is_tune_star);
  // Follows ShowTuneControls, which can hide the stars but never shows them.
  ShowStars(objDetail.is_tune_star, objDetail.tune_star);
  SetShown(true, wornRate, marketBtn);

  // The skill window is filled in advance here, so the buttons only have to open it. In Show they
  // go through the handlers that read displayedPart_ instead.
  skillPopUp->SetSkillPopup(objDetail.skill_name, objDetail.skill_effect, objDetail.skill_description,
                            objDetail.skill_use_ep, objDetail.skill_level);
  OfferSkill(bossBattleSkill, objDetail.is_skill, &SkillPopUp::ShowBossBossBattle);
  skillPopUp->SetGBSkillPopup(objDetail.gb_skill_name, objDetail.gb_skill_effect, objDetail.gb_skill_description,
                              objDetail.gb_skill_use_ep);
  OfferSkill(groupBattleSkill, objDetail.is_gb_skill, &SkillPopUp::ShowGroupBattle);
  ShowCrownSkills(objDetail);
  ShowProtections(objDetail.protection_skills, objDetail.is_weapon);
  SetShown(objDetail.is_resonance, btnResonance);

  rangeArea->SetActive(objDetail.is_weapon);
  SetRanges(objDetail);
  ShowRange(0);
  Object().SetActive(true);
}

void EquipmentInformationPopUp::Hide() {
  Object().SetActive(false);
  // Starts the next part without these buttons; Show and ShowPopup bring back the ones it has.
  SetShown(false, btnResonance, crownSkill, protectionButton, groupBattleSkill, bossBattleSkill);
}

void EquipmentInformationPopUp::ShowGroupBattleSkillPopUp() {
  popUpManager->ShowBattleSkillPopUp(*displayedPart_, false);
}

void EquipmentInformationPopUp::ShowBossBattleSkillPopup() { popUpManager->ShowBossBattleSkillPopUp(*displayedPart_); }

void EquipmentInformationPopUp::ChangeSceneToMarket() const {
  ShellLink::ReturnToMain(fmt::format("/market/list-specific/?id={}", intOwnedItemId));
}

void EquipmentInformationPopUp::ShowListedSkills() {
  const bool hasGroupSkill = OrBlank(displayedPart_->weapon_skills).group_battle_skill_weapon_id > 0;
  OfferSkill(groupBattleSkill, hasGroupSkill, [this] { ShowGroupBattleSkillPopUp(); });

  // One complete entry is enough. An entry that is absent, or lacks its id or its comment, does
  // not count.
  const bool hasBossSkill = std::ranges::any_of(displayedPart_->skills.OrEmpty(), [](const auto& skill) {
    return skill && !skill->skill_id.empty() && !skill->special_comment.empty();
  });
  OfferSkill(bossBattleSkill, hasBossSkill, [this] { ShowBossBattleSkillPopup(); });
}

void EquipmentInformationPopUp::ShowTuneControls(bool shown) {
  levelArea->SetActive(shown);
  SetShown(shown, itemTuneBtn, itemTuneGauge);
  // Stars are only turned off here, since whether a tunable part has any is decided elsewhere.
  if (!shown) SetShown(false, stars);
}

template <class Detail>
void EquipmentInformationPopUp::ShowCrownSkills(const Detail& detail) {
  const auto& status = detail.crown_skill_status_skills;
  const auto& utility = detail.crown_skill_utility_skills;
  const auto& job = detail.crown_skill_job_skills;
  const bool isCrowned = status.HasItems() || utility.HasItems() || job.HasItems();
  // Written in both cases, or a plain part would keep the colour of a crowned one shown before it.
  itemName->color = isCrowned ? kCrownName : colors::kWhite;
  SetShown(isCrowned, crownSkill);
  // Called even when there are no crown skills, because this is also what takes the previous
  // part's handlers off the button.
  if (crownSkill) CrownSkillLib::SetCrownSkillJobSkillInfo(status, utility, job, crownSkill, crownPopUp);
}

// Weapons list no protections. For other parts, the flag is true for the first one listed only,
// and absent entries do not use it up: with an absent entry, then A, then B, A gets true, B gets
// false, and the button is offered for two.
void EquipmentInformationPopUp::ShowProtections(const Records<Equipment::Protection>& protections, bool isWeapon) {
  int listed = 0;
  for (const auto& protection : protections.OrEmpty()) {
    if (protection && !isWeapon) skillPopUp->SetProtectionPopup(*protection, listed++ == 0);
  }
  OfferSkill(protectionButton, listed > 0, &SkillPopUp::ShowProtectionWindow);
}

void EquipmentInformationPopUp::SetRanges(const Shared<NetworkData::ItemPopupDetail>& detail) {
  const auto view = [&](std::string_view title, const Array<Position>& cells, Color color, std::string_view step,
                        std::string_view key) {
    // The checks run from the outside in, as a range can only be examined if the detail exists. An
    // empty attack range gives "DisplayWeaponAttackZone itemPopupInfo.item_detail.attack_range is
    // an empty array!". The text is merely stored; ShowRange logs it when that view comes up.
    const std::string lack = !detail             ? " is null!"
                             : !cells            ? fmt::format(".{} is null!", key)
                             : !cells.HasItems() ? fmt::format(".{} is an empty array!", key)
                                                 : "";
    return RangeView{title, cells, color,
                     lack.empty() ? "" : fmt::format("{} itemPopupInfo.item_detail{}", step, lack)};
  };
  const auto& known = OrBlank(detail);
  // The position in this list is the view number, so the skill range is what ShowRange(0)
  // displays.
  ranges_ = {view(kSkillTitle, known.weapon_skill_range, kSkillMark, "DisplayWeaponSkillZone", "weapon_skill_range"),
             view(kAttackTitle, known.attack_range, kReachMark, "DisplayWeaponAttackZone", "attack_range"),
             view(kMoveTitle, known.move_range, kReachMark, "DisplayJobMoveZone", "move_range")};
}

void EquipmentInformationPopUp::SetRanges(const Equipment::ResponseDetail& detail) {
  const bool hasJob = detail.job_id > 0;
  const RangeView reach{kAttackTitle, hasJob ? detail.attack_range : nullptr, kReachMark};
  const RangeView move{kMoveTitle, hasJob ? detail.move_range : nullptr, kReachMark};
  // Without a group battle skill, or without cells for it, the attack range takes the first place
  // too. The views are then attack, attack, move, so there are still three to step through.
  const bool hasSkill = detail.gb_skill_id > 0 && detail.weapon_skill_range.HasItems();
  ranges_ = {hasSkill ? RangeView{kSkillTitle, detail.weapon_skill_range, kSkillMark} : reach, reach, move};
}

void EquipmentInformationPopUp::ShowRange(int view) {
  const int count = static_cast<int>(ranges_.size());
  // Wraps a step past either end: with three views, 3 becomes 0 and -1 becomes 2. This holds for
  // numbers from -3 up; a lower one would leave a negative index.
  displayedSkill_ = (view + count) % count;
  const RangeView& range = ranges_[displayedSkill_];
  // Only a weapon has ranges to miss.
  if (!range.fault.empty() && rangeArea->IsActiveSelf()) Log::Error(range.fault);
  skillDisplayTitle->SetText(std::string(range.title));
  skillEffectDisplay->Reset(true);
  skillEffectDisplay->UpdateDisplay(range.cells, range.color);
}
