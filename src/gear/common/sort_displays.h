#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "gear/common/sort_parameters.h"

// What every sort pop-up has: a button for each order, and the screen's button that opens it.
class SortPopUp : public Component {
 public:
  Sprite buttonOn, buttonOff;
  Sprite buttonOnSqr, buttonOffSqr;
  Sprite sortOn, sortOff;
  Ref<Button> sortButton;
  std::vector<Ref<Button>> orderButtons;  // By order; empty for one that is not offered.

  void Hide() { Object().SetActive(false); }

 protected:
  // An order that is not offered lights the next button.
  void LightOrder(SortParams order) const;
  void LightSortButton(bool isDefault) const;
};

// The pop-up that edits a screen's SortParameters in place.
class SortDisplay : public SortPopUp {
 public:
  std::vector<Ref<Button>> jobButtons;
  std::vector<Ref<Button>> rarityButtons;
  Shared<SortParameters> displayedSelectedSortParams;
  // The choice has been saved, and the list should follow it.
  Event<const Shared<SortParameters>&> onSaveSortChanges;

  void SetPopUpInfo(const Shared<SortParameters>& param) { displayedSelectedSortParams = param; }
  void UpdateSortButtonStatus(const Shared<SortParameters>& param);

  // Nothing until it has been given its parameters.
  virtual void Show();
  virtual void HideSavingChanges();
  void HideAndReset();

  void SetOrder(SortParams order);
  // A slot that the stored flags do not reach stays as it is.
  void SwitchJob(JobFilter job);
  void SwitchRarity(Rarity rarity);

  virtual void UpdateJobButtons();
  void UpdateRarityButtons();
  void UpdateOrderButtons() { LightOrder(displayedSelectedSortParams->selectedSortParams); }

 private:
  void SaveAndHide();
};

using PSSortDisplay = SortDisplay;

// Parts are not offered for every job at once, so the last job flag has no button here.
class PBSortDisplay : public SortDisplay {
 public:
  void UpdateJobButtons() override;
};

// The shops' pop-up with the resonance flags beside the others.
class EquipmentSortDisplay : public SortDisplay {
 public:
  std::vector<Ref<Button>> resonanceButtons;

  void initSelectedSortParams() { SetPopUpInfo(Shared<SortParameters>::New()); }
  SortParams getSelectedSort() const;
  void Show() override;
  void HideSavingChanges() override;
};
