#pragma once

#include "engine/ui/ui.h"
#include "gear/common/equipment_sort_popup_controller.h"
#include "gear/common/sort_displays.h"

// The sort pop-ups, hidden and with their own buttons bound. The caller binds the screen's `sortButton`.
namespace gear {

Ref<EquipmentSortPopupController> BuildEquipmentSortPopUp(Ui canvas, const Ref<Button>& sortButton);
// The older one of the equipment screen, on the shops' stored choice.
Ref<EquipmentSortDisplay> BuildOlderEquipmentSortPopUp(Ui canvas, const Ref<Button>& sortButton);
Ref<PSSortDisplay> BuildSellSortPopUp(Ui canvas, const Ref<Button>& sortButton);
Ref<PBSortDisplay> BuildBuySortPopUp(Ui canvas, const Ref<Button>& sortButton);

}  // namespace gear
