/*
 * Writes records of four battle values as text into four rows, in the fixed order attack, defense,
 * speed, emotion. The manager's setters flatten a record into an array, and Write or WriteTrial
 * hands entry i to row i. A row remembers one number, the total last given to SetDefaultStatus,
 * and a trial total is compared with it. The player's totals therefore have to be set before a
 * trial is shown.
 */
#include "gear/common/status_displays.h"

#include "engine/text/numbers.h"
#include "gear/common/parts.h"
#include "gear/common/widgets.h"

namespace {

// The order here must match Rows(), because values and rows are paired by index alone.
template <class Record>
std::array<int, 4> ValuesOf(const Record& record) {
  return {record.attack, record.defense, record.speed, record.emotion};
}

}  // namespace

// Touches the texts only. defaultStatus_ keeps its number until the next SetDefaultStatus.
void StatusDisplay::Init() {
  SetDefaultWeaponStatus(0);
  defaultWeaponStatus->SetText("0");
  ResetDifference();
}

void StatusDisplay::SetDefaultStatus(int total) {
  defaultStatus_ = total;
  defaultWeaponStatus->SetText(std::to_string(total));
}

void StatusDisplay::SetDefaultWeaponStatus(int part) { currentWeaponStatus->SetText(fmt::format("({})", part)); }

void StatusDisplay::SetDefaultWeaponStatusSell(int part) { currentWeaponStatus->SetText(std::to_string(part)); }

void StatusDisplay::SetUserTryStatus(int total, int part) {
  SetDefaultWeaponStatus(part);
  defaultWeaponStatus->SetText(std::to_string(total));
  // With a remembered total of 100, a trial total of 120 shows a yellow +20 and one of 90 shows
  // -10; an equal total counts as a gain and shows +0. The trial total is not remembered, so a
  // second trial is also measured against 100. The subtraction is done in 64 bits so that totals
  // far apart cannot overflow.
  WriteDifference(std::int64_t{total} - defaultStatus_, total >= defaultStatus_);
}

// Here 0 is no gain and is written as a plain 0, unlike in a trial.
void StatusDisplay::SetDiffStatus(int difference) { WriteDifference(difference, difference > 0); }

void StatusDisplay::HideDifference() { gear::SetShown(false, differenceWeaponStatus); }

void StatusDisplay::WriteDifference(std::int64_t difference, bool asGain) {
  if (!differenceWeaponStatus) return;
  differenceWeaponStatus->SetText(asGain ? fmt::format("<color=yellow>+{}</color>", difference)
                                         : std::to_string(difference));
}

void EquipmentStatusDisplayManager::Init() {
  for (const auto& row : Rows()) row->Init();
}

void EquipmentStatusDisplayManager::HideDifference() {
  for (const auto& row : Rows()) row->HideDifference();
}

void EquipmentStatusDisplayManager::ResetDifference() { Write(&StatusDisplay::SetDiffStatus, {}); }

void EquipmentStatusDisplayManager::UpdateEquipmentStatusData(const NetworkData::PlayerStatus& playerInfo) {
  Write(&StatusDisplay::SetDefaultStatus, ValuesOf(playerInfo));
}

void EquipmentStatusDisplayManager::SetStatus(const Equipment::Status& status) {
  Write(&StatusDisplay::SetDefaultStatus, ValuesOf(status));
}

void EquipmentStatusDisplayManager::SetCurrentStatus(int positionId, const Records<Equipment::Equip>& equip) {
  for (const auto& part : equip.OrEmpty()) {
    // The first part at the position decides. If none is there, or the list is absent, the rows
    // show (0).
    if (!part || part->position_id != positionId) continue;
    return Write(&StatusDisplay::SetDefaultWeaponStatus,
                 {part->break_ap, part->break_dp, part->break_sp, part->break_ep});
  }
  SetUserWeaponStatus(nullptr);
}

void EquipmentStatusDisplayManager::SetUserWeaponStatus(const Shared<NetworkData::WebItem>& part) {
  Write(&StatusDisplay::SetDefaultWeaponStatus, part ? ValuesOf(*part) : Values{});
}

void EquipmentStatusDisplayManager::SetDiffStatus(const Equipment::DiffStatus& difference) {
  Write(&StatusDisplay::SetDiffStatus, ValuesOf(difference));
}

void EquipmentStatusDisplayManager::SetUserTryStatus(const NetworkData::WebPlayer& status,
                                                     const NetworkData::WebItem& part) {
  WriteTrial(ValuesOf(status), ValuesOf(part));
}

void EquipmentStatusDisplayManager::SetUserTryStatus(const NetworkData::PartsBuyStatus& status,
                                                     const NetworkData::WebItem& part) {
  // For a part that belongs to a set, the status values themselves go into the brackets, while
  // totals and differences stay as they are.
  if (part.item_set_id.empty()) return WriteTrial(ValuesOf(status), ValuesOf(part));
  Write(&StatusDisplay::SetDefaultWeaponStatus, ValuesOf(status));
}

void EquipmentStatusDisplayManager::SetSingleWeaponStatus(const NetworkData::WebItem& part) {
  Write(&StatusDisplay::SetDefaultWeaponStatusSell, ValuesOf(part));
  if (cost) cost->SetText(std::to_string(gear::CostOf(part)));
}

void EquipmentStatusDisplayManager::Reset() {
  SetUserWeaponStatus(nullptr);
  if (cost) cost->SetText("0");
}

void EquipmentStatusDisplayManager::Write(void (StatusDisplay::*write)(int), const Values& values) {
  const auto rows = Rows();
  // The rows are not checked for null, so all four must be assigned.
  for (std::size_t i = 0; i < rows.size(); ++i) ((*rows[i]).*write)(values[i]);
}

void EquipmentStatusDisplayManager::WriteTrial(const Values& totals, const Values& part) {
  const auto rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetUserTryStatus(totals[i], part[i]);
}

void TuneStarDisplay::SetStars(const OptionalText& starsNumber) {
  if (!starsNumber) return;
  // Absent text leaves the stars alone, while text that is no number lights none. With five stars,
  // "3" lights indexes 0 to 2 and "9" lights all five.
  const int lit = TryParseInt(*starsNumber).value_or(0);
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < lit ? starOn : starOff;
}
