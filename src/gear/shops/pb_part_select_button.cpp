/*
 * Fills one cell of the buy list and runs its try-on. A tap goes through Equip: selecting offers
 * the part to the buy bar, moves the check mark here and sends a try request, whose reply updates
 * the avatar view through uiMan. Deselecting clears every mark, the bar and the avatar. The bar
 * holds the chosen part, so SetData asks it for the mark whenever a cell is refilled.
 */
#include "gear/shops/pb_part_select_button.h"

#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "foundation/net/web_request_factory.h"
#include "foundation/records/item_replies.h"
#include "gear/common/paged_list.h"
#include "gear/common/widgets.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/shops/parts_buy_ui_manager.h"
#include "gear/shops/parts_shop_buy_controller.h"
#include "gear/shops/shop_request.h"

using gear::SetShown;

namespace {

// Sort keys without a case of their own show the cost.
std::string SortValueOf(const NetworkData::WebItem& item, SortParams sortKey) {
  switch (sortKey) {
    case SortParams::Attack: return fmt::format("攻撃 {}", item.attack);
    case SortParams::Defense: return fmt::format("防御 {}", item.defense);
    case SortParams::Speed: return fmt::format("早さ {}", item.speed);
    default: return fmt::format("コスト {}", gear::CostOf(item));
  }
}

// A card belongs to the job of its skill; a card whose skill names none shows no job.
OptionalText JobOf(const NetworkData::WebItem& item) {
  if (item.parts_kind != gear::kCardKind) return item.job_id;
  return item.card_skills ? item.card_skills->job_id : OptionalText();
}

}  // namespace

// Cells are reused, so the job icon, marks and labels of the previous part are cleared before an
// empty item returns early.
void PBPartSelectButton::SetData(const Shared<NetworkData::WebItem>& item, SortParams sortKey, int btnId) {
  id = btnId;
  armedPart = item;
  HideJobIcon();
  SetShown(true, button);
  SetShown(false, pressed, costOver, IsEquipped);
  if (!item) {
    Hide();
    return;
  }
  const bool hasPicture = !item->image.empty();
  ShowPicture(uiMan->Sprites().Fetch(item->image, uiMan->IsCard()));
  ShowValue(SortValueOf(*item, sortKey));
  button->SetInteractable(true);
  if (gear::HasJob(item->parts_kind)) ShowJob(JobOf(*item));
  // A refilled page shows the part that the bar holds as chosen, and no other.
  isTrialArmorSelected = pbBuy->IsBuying(*item);
  SetShown(isTrialArmorSelected, pressed);
  button->SetEnabled(hasPicture);
}

void PBPartSelectButton::Equip() {
  if (!armedPart) return;
  isTrialArmorSelected ? Deselect() : Select();
}

// The bar is asked first; if it refuses the part, no mark changes and no request goes out.
void PBPartSelectButton::Select() {
  if (!pbBuy->SetData(armedPart)) return;
  // A default color that is absent or not a whole number falls back to 9.
  const auto defaultColor = armedPart->default_color_id ? TryParseInt(*armedPart->default_color_id) : std::nullopt;
  colorId = defaultColor.value_or(kColorWithoutDefault);
  ResetOtherButtons(false);
  SetCheckMark();
  Try();
}

void PBPartSelectButton::Deselect() {
  ResetOtherButtons(true);
  pbBuy->Reset();
  uiMan->ResetAvatar();
}

// Needs armedPart. A set is sent by its set id alone, a single part by color and item id.
void PBPartSelectButton::Try() {
  Log::Info("colorId {}", colorId);
  Log::Info("ownedItemId {}", armedPart->item_id_str);
  WebRequestParameters request(IsSet() ? UrlType::BuyTrySet : UrlType::BuyTry);
  if (IsSet()) {
    request.addRequestParam(WebParamType::ItemSetId, armedPart->item_set_id);
  } else {
    request.addRequestParam(WebParamType::ColorId, std::to_string(colorId));
    request.addRequestParam(WebParamType::ItemId, armedPart->item_id_str);
  }
  const Ref<PBPartSelectButton> self = this;
  // The part is captured now, because the cell may hold another one by the time the reply arrives.
  gear::OnShopReply<NetworkData::PartsBuyTry>(
      request, wrFact, self, [self, tried = armedPart](const auto& reply) { self->TryItemCallBack(reply, tried); });
  gear::SendShopRequest(*wrFact, std::move(request));
}

void PBPartSelectButton::TryItemCallBack(const Shared<NetworkData::PartsBuyTry>& reply,
                                         const Shared<NetworkData::WebItem>& tried) {
  uiMan->UpdateTry(*reply, *tried);
}

void PBPartSelectButton::ShowWeaponInfoPopUp() {
  if (armedPart) infoPopUp->Show(armedPart, false, PopupType::PartsBuy);
}

bool PBPartSelectButton::IsSet() const { return armedPart && !armedPart->item_set_id.empty(); }

void PBPartSelectButton::ResetOtherButtons(bool includingThis) {
  if (!includingThis) Log::Info("Enters Here");
  for (const auto& cell : list->weaponButtons) {
    // With includingThis false, this cell is skipped and keeps its mark.
    if (cell.Get() != this || includingThis) cell.As<PBPartSelectButton>()->ResetCheckMark();
  }
}
