/*
 * Runs the sort pop-ups, which edit a screen's SortParameters directly and repaint their buttons
 * after each change. Taps change only the flags or the order; the id sets used for filtering are
 * rebuilt when the pop-up closes through HideSavingChanges or HideAndReset. Both end in
 * SaveAndHide, which stores the choice and tells the listeners. Parameters must be set before
 * anything but Show is used, since the other handlers don't check for them.
 */
#include "gear/common/sort_displays.h"

#include "gear/common/widgets.h"

namespace {

constexpr std::string_view kJobsMismatch = "Can not update jobs buttons. Dimensions on Arrays are not the same";
constexpr std::string_view kRarityMismatch = "Can not update rarity buttons. Dimensions on Arrays are not the same";
constexpr std::string_view kResonanceMismatch =
    "Can not update resonance buttons. Dimensions on Arrays are not the same";

// Button and flag are paired by index. If the counts differ, no button is touched, as the pairing
// could not be relied on.
void LightFilters(const std::vector<Ref<Button>>& buttons, const std::vector<bool>& flags, std::string_view mismatch,
                  const Sprite& on, const Sprite& off) {
  if (buttons.size() != flags.size()) {
    Log::Error("{}", mismatch);
    return;
  }
  for (std::size_t slot = 0; slot < flags.size(); ++slot) buttons[slot]->image->sprite = flags[slot] ? on : off;
}

template <class Slot>
void Flip(std::vector<bool>& flags, Slot slot) {
  // A negative value turns into a huge index and fails the same check as one past the end.
  if (const auto index = static_cast<std::size_t>(slot); index < flags.size()) flags[index].flip();
}

}  // namespace

void SortPopUp::LightOrder(SortParams order) const {
  auto lit = static_cast<std::size_t>(order);
  // With button 1 empty, order 1 lights button 2. Only one step is taken: if that one is empty
  // too, none is lit.
  if (lit < orderButtons.size() && !orderButtons[lit]) ++lit;
  for (std::size_t i = 0; i < orderButtons.size(); ++i) {
    if (orderButtons[i]) orderButtons[i]->image->sprite = i == lit ? buttonOn : buttonOff;
  }
}

void SortPopUp::LightSortButton(bool isDefault) const { sortButton->image->sprite = isDefault ? sortOff : sortOn; }

void SortDisplay::UpdateSortButtonStatus(const Shared<SortParameters>& param) {
  SetPopUpInfo(param);
  LightSortButton(param->isDefaultSort());
}

void SortDisplay::Show() {
  if (!displayedSelectedSortParams) return;
  UpdateJobButtons();
  UpdateRarityButtons();
  UpdateOrderButtons();
  Object().SetActive(true);
}

void SortDisplay::HideSavingChanges() {
  // Rebuilt before SaveAndHide, because listeners may sort with these sets as soon as they are
  // told.
  displayedSelectedSortParams->UpdateShownJobIds();
  displayedSelectedSortParams->UpdateShownRarityIds();
  SaveAndHide();
}

void SortDisplay::HideAndReset() {
  displayedSelectedSortParams->Reset();
  SaveAndHide();
}

void SortDisplay::SaveAndHide() {
  // Held locally, so a listener that sets other parameters on this pop-up does not change which
  // ones light the button.
  const auto param = displayedSelectedSortParams;
  param->SaveInMemory();
  onSaveSortChanges.Invoke(param);
  LightSortButton(param->isDefaultSort());
  Hide();
}

void SortDisplay::SetOrder(SortParams order) {
  displayedSelectedSortParams->selectedSortParams = order;
  UpdateOrderButtons();
}

void SortDisplay::SwitchJob(JobFilter job) {
  Flip(displayedSelectedSortParams->jobsShown, job);
  UpdateJobButtons();
}

void SortDisplay::SwitchRarity(Rarity rarity) {
  Flip(displayedSelectedSortParams->rarityShown, rarity);
  UpdateRarityButtons();
}

void SortDisplay::UpdateJobButtons() {
  LightFilters(jobButtons, displayedSelectedSortParams->jobsShown, kJobsMismatch, buttonOnSqr, buttonOffSqr);
}

void SortDisplay::UpdateRarityButtons() {
  LightFilters(rarityButtons, displayedSelectedSortParams->rarityShown, kRarityMismatch, buttonOn, buttonOff);
}

void PBSortDisplay::UpdateJobButtons() {
  // Works on a copy, so the last job's flag is hidden from the buttons but keeps its value. Seven
  // flags need six buttons.
  auto flags = displayedSelectedSortParams->jobsShown;
  if (jobButtons.size() + 1 != flags.size()) {
    Log::Info("{}", jobButtons.size());
    Log::Info("{}", flags.size());
  }
  if (!flags.empty()) flags.pop_back();
  LightFilters(jobButtons, flags, kJobsMismatch, buttonOnSqr, buttonOffSqr);
}

SortParams EquipmentSortDisplay::getSelectedSort() const {
  return displayedSelectedSortParams ? displayedSelectedSortParams->selectedSortParams : SortParams::Level;
}

void EquipmentSortDisplay::Show() {
  // Checked here as well as in the base, because the resonance flags are read before the base is
  // called.
  if (!displayedSelectedSortParams) return;
  LightFilters(resonanceButtons, displayedSelectedSortParams->resonanceShown, kResonanceMismatch, buttonOn, buttonOff);
  SortDisplay::Show();
}

void EquipmentSortDisplay::HideSavingChanges() {
  // Must come first: the base call saves, tells the listeners and hides.
  displayedSelectedSortParams->UpdateShownResonanceIds();
  SortDisplay::HideSavingChanges();
}
