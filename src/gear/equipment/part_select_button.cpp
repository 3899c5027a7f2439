/*
 * Draws one cell of the equipment list and turns its taps into calls on the equipment controller.
 * Whoever fills the cell sets its ids and colours and calls the setters for picture, value, job
 * and marks. The tap handlers send those ids as they stand, so they must be filled before a tap
 * can arrive. The flags for equipped, tried and over cost are shared by the setters, the taps and
 * a watcher that covers the cell.
 */
#include "gear/equipment/part_select_button.h"

#include "gear/common/widgets.h"
#include "gear/equipment/color_selection_manager.h"
#include "gear/equipment/equipment_base_ui_controller.h"
#include "gear/equipment/equipment_controller.h"
#include "gear/equipment/equipment_ui_manager.h"

using gear::SetShown;

namespace {

// The value beside an item, by the order of the list. An equipped item's cost and level have no blank.
struct StatLine {
  std::string prefix;
  int value;
};

// The number shown follows the sort order, so a list sorted by attack shows attack. Both cost
// orders show the cost, and an order without a case falls back to the level.
StatLine LineOf(EquipmentParamsFilter sort, const Equipment::Item& item) {
  switch (sort) {
    case SortParams::HP: return {"HP ", item.current_hp};
    case SortParams::Attack: return {"攻撃 ", item.current_ap};
    case SortParams::Defense: return {"防御 ", item.current_dp};
    case SortParams::Speed: return {"早さ ", item.current_sp};
    case SortParams::Emotion: return {"気合い ", item.current_ep};
    case SortParams::HighCost:
    case SortParams::LowCost: return {"コスト ", item.cost};
    default: return {"Lv ", item.level};
  }
}

StatLine LineOf(EquipmentParamsFilter sort, const Equipment::Equip& equipped) {
  switch (sort) {
    case SortParams::HP: return {"HP ", equipped.current_hp};
    case SortParams::Attack: return {"攻撃 ", equipped.break_ap};
    case SortParams::Defense: return {"防御 ", equipped.break_dp};
    case SortParams::Speed: return {"早さ ", equipped.break_sp};
    case SortParams::Emotion: return {"気合い ", equipped.break_ep};
    case SortParams::HighCost:
    case SortParams::LowCost: return {"コスト", equipped.cost};
    default: return {"Lv", equipped.level};
  }
}

}  // namespace

void PartSelectButton::OnWake() {
  // The cover follows the three flags together, so clearing one flag cannot uncover a cell that
  // another still covers.
  Watch(
      this, [this] { return IsEquip || IsTrial || IsCostOver; }, [this](bool covered) { SetShown(covered, imgCover); });
}

// Undoes what an earlier use of the cell may have left: setImage switches the button off for an
// item that can't be worn, and an emptied slot hides it.
void PartSelectButton::ShowSprite(const std::string& url, bool isCard) {
  ShowPicture(uiMan->FetchSprite(url, isCard));
  button->SetInteractable(true);
  SetShown(true, button);
}

void PartSelectButton::setImage(const std::string& url, bool isArmable, const std::string& armable, bool isEnabled,
                                bool isLocked) {
  ShowSprite(url, false);
  button->SetEnabled(isEnabled);
  SetShown(false, IsMaleOnly, IsFemaleOnly);
  isItemLock = isLocked;
  SetShown(isLocked, imgLockLabel);
  // ShowSprite has made the button interactable, so the switch-off for an item that can't be worn
  // has to come after it, and it overrides isEnabled too.
  if (isArmable) return;
  SetShown(true, armable == "man" ? IsMaleOnly : IsFemaleOnly);
  button->SetInteractable(false);
  button->SetEnabled(false);
}

void PartSelectButton::setCardImage(const std::string& url, bool isLocked) {
  // A blank address hides the equip button and leaves the picture and the lock mark as they were.
  if (url.empty()) return SetShown(false, equipButton);
  ShowSprite(url, true);
  button->SetEnabled(true);
  isItemLock = isLocked;
  SetShown(isLocked, imgLockLabel);
}

void PartSelectButton::setStatus(const Equipment::Item& item, EquipmentParamsFilter sort) {
  const auto line = LineOf(sort, item);
  ShowValue(line.prefix + std::to_string(line.value));
}

void PartSelectButton::setStatus(const Equipment::Equip& equipped, EquipmentParamsFilter sort) {
  const auto line = LineOf(sort, equipped);
  ShowValue(line.prefix + std::to_string(line.value));
}

void PartSelectButton::setJobImage(int jobId) {
  if (jobId <= 0) return HideJobIcon();
  ShowJob(jobId);
}

void PartSelectButton::setChecked(bool checked) {
  IsTrial = checked;
  SetShown(checked, pressed, imgTrialLabel);
}

void PartSelectButton::setEquiped(bool equipped) {
  IsEquip = equipped;
  SetShown(equipped, IsEquipped);
}

void PartSelectButton::setCostOver(bool over) {
  IsCostOver = over;
  SetShown(over, costOver);
}

void PartSelectButton::SetLockIcon() {
  // The mark is worked out from the old flag, so it has to be set before the flag is flipped.
  SetShown(!isItemLock, imgLockLabel);
  isItemLock = !isItemLock;
}

void PartSelectButton::selectItem() {
  // Lock mode is checked first, so a tap on a worn item still reaches the lock; outside that mode
  // the same tap does nothing.
  if (equipCont->isLockMode) return objEquipController->SetEquipmentLock(this, intOwnedItemId);
  if (IsEquip) return;
  // The cell is covered at once; a refusal never reaches the trial's reply, so it uncovers the cell itself.
  const bool wasTrial = std::exchange(IsTrial, true);
  // A refusal puts back the old value, not false, so a cell that was already on trial stays
  // covered.
  objEquipController->TrialEquip(intOwnedItemId, intPositionId, intColorId,
                                 Guarded(this, [this, wasTrial] { IsTrial = wasTrial; }));
}

void PartSelectButton::removeTrial() {
  IsTrial = false;
  colorManager->Hide();
  objEquipController->RemoveTrial(intOwnedItemId, intPositionId, intColorId);
}

void PartSelectButton::remove() { objEquipController->RemoveEquip(intOwnedItemId, intPositionId, intColorId); }

void PartSelectButton::detailPopup() { objEquipController->DetailPopup(intOwnedItemId); }

void PartSelectButton::setColorPalet() {
  colorManager->intOwnedItemId = intOwnedItemId;
  colorManager->intPositionId = intPositionId;
  colorManager->createColorPalet(intColors, intColorId);
}
