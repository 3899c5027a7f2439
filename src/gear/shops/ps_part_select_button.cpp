/*
 * Fills one cell of the sell list and toggles its part in the sell basket. Marking needs the
 * basket's consent, then shows the part's values, name and picture in the shared views; unmarking
 * empties those views. The basket is the authority on what is marked, and each cell reads its flag
 * back from it every frame.
 */
#include "gear/shops/ps_part_select_button.h"

#include <set>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gear/common/status_displays.h"
#include "gear/common/widgets.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/shops/parts_shop_sell_controller.h"
#include "gear/shops/parts_shop_ui_manager.h"

using gear::SetShown;

namespace {

// Looks have no values worth ordering by.
bool HasNoValues(const std::string& partsKind) {
  // For these kinds SetData hides the value label, whatever the sort key.
  static const std::set<std::string, std::less<>> kLooks{"1", "1010", "1020", "1030", "1040", "10000"};
  return kLooks.contains(partsKind);
}

std::string SortValueOf(const NetworkData::WebItem& item, SortParams sortKey) {
  switch (sortKey) {
    case SortParams::HP: return fmt::format("HP {}", item.current_hp);
    case SortParams::Attack: return fmt::format("攻撃 {}", item.current_ap);
    case SortParams::Defense: return fmt::format("防御 {}", item.current_dp);
    case SortParams::Speed: return fmt::format("早さ {}", item.current_sp);
    case SortParams::Emotion: return fmt::format("気合い {}", item.current_ep);
    case SortParams::HighCost:
    case SortParams::LowCost: return fmt::format("コスト {}", gear::CostOf(item));
    // Other sort keys show the level, as in Lv12.
    default: return fmt::format("Lv{}", item.level);
  }
}

}  // namespace

void PSPartSelectButton::OnStart() {
  // The basket decides, so a mark survives paging and refills.
  EveryFrame(this, [this] {
    // Before the first mark there is no basket to ask, and the flag keeps its value.
    if (Object().IsActiveInScene() && psSell->itemsToSell) isTrialArmorSelected = psSell->IsMarkedForSale(armedPart);
  });
}

void PSPartSelectButton::SetData(const Shared<NetworkData::WebItem>& item, bool isCardInfo, SortParams sortKey,
                                 int btnId) {
  id = btnId;
  armedPart = item;
  HideJobIcon();
  SetShown(true, button);
  // A reused cell must drop the previous part's marks and lock label, even when it is now empty.
  SetShown(false, pressed, costOver, IsEquipped, imgLockLabel);
  if (!item) {
    Hide();
    return;
  }
  isShowingCardInfo = isCardInfo;
  // Kept in a field because Mark later shows the same sprite as the main picture.
  buttonSprite = uiMan->Sprites().Fetch(item->image, isCardInfo);
  ShowPicture(buttonSprite);
  HasNoValues(item->parts_kind) ? HideFilterParam() : ShowValue(SortValueOf(*item, sortKey));
  button->SetInteractable(true);
  if (gear::HasJob(item->parts_kind)) ShowJob(item->job_id);
  SetShown(item->lock_status == "lock", imgLockLabel);
  button->SetEnabled(!item->image.empty());
}

void PSPartSelectButton::AddToSellList() {
  if (!armedPart) return;
  isTrialArmorSelected ? Unmark() : Mark();
}

void PSPartSelectButton::Unmark() {
  ResetCheckMark();
  psSell->Remove(*armedPart);
  partNameDisplay->SetText("");
  status->Reset();
  uiMan->HideMainDisplaySprite();
}

// Add comes first, so a refusal, such as for a sixteenth item, leaves the cell and the views
// unchanged.
void PSPartSelectButton::Mark() {
  if (!psSell->Add(armedPart)) return;
  status->SetSingleWeaponStatus(*armedPart);
  SetCheckMark();
  partNameDisplay->SetText(armedPart->item_name);
  uiMan->SetMainDisplaySprite(buttonSprite);
}

void PSPartSelectButton::ShowWeaponInfoPopUp() {
  if (armedPart) infoPopUp->Show(armedPart, isShowingCardInfo, PopupType::PartsShop);
}
