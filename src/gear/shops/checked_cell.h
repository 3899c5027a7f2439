#pragma once

#include "engine/ui/image.h"
#include "gear/common/list_cell.h"
#include "gear/common/widgets.h"

// A shop's list cell that can be chosen: its check mark shows while it is.
class CheckedCell : public ListCell {
 public:
  bool isTrialArmorSelected = false;

  void SetCheckMark() { Mark(true); }
  void ResetCheckMark() { Mark(false); }

 private:
  void Mark(bool isChosen) {
    isTrialArmorSelected = isChosen;
    gear::SetShown(isChosen, pressed);
  }
};
