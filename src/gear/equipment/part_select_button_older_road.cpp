/*
 * Equips an item in one tap or two through web requests, with uiMan supplying the favourite and
 * the position. Equip decides by the item's kind: it either sends a try and waits for a second
 * tap, or sends the equip itself. The colour in use lives in colorId, which both requests read
 * when they are sent, and TryColor repeats the try with another one. A try's reply updates the
 * screen and then opens or closes the colour palette.
 */
#include <algorithm>
#include <array>

#include "engine/text/numbers.h"
#include "foundation/net/connection_manager.h"
#include "foundation/net/web_request_factory.h"
#include "foundation/records/item_replies.h"
#include "gear/common/widgets.h"
#include "gear/equipment/color_selection_manager.h"
#include "gear/equipment/equipment_ui_manager.h"
#include "gear/equipment/part_select_button.h"
#include "gear/popups/info_pop_up_manager.h"

using gear::SetShown;

namespace {

// Kinds that are worn at once, without a trial: cards, skin colours, eyes, faces, frames and backgrounds.
constexpr std::array<std::string_view, 6> kWornAtOnce{"2010", "10000", "1010", "1020", "1030", "1"};
// This kind is also in the list above, so it skips the trial, and it goes out as a colour change
// instead of an equip.
constexpr std::string_view kSkinColorKind = "10000";

}  // namespace

void PartSelectButton::Equip() {
  const bool atOnce = std::ranges::find(kWornAtOnce, armedPart->parts_kind) != kWornAtOnce.end();
  if (!atOnce && !isTrialArmorSelected) {
    // A blank or unreadable default colour counts as 0.
    colorId = TryParseInt(armedPart->default_color_id.OrEmpty()).value_or(0);
    SetShown(true, pressed);
    if (confirm) confirm->Show(id);
    uiMan->tryingOwnedItemIdStr = armedPart->owned_item_id_str;
    Try();
    // Set as the try goes out, not on its reply, so the next tap takes the equip path below.
    isTrialArmorSelected = true;
    return;
  }
  colorManager->Hide();
  if (confirm) confirm->Hide();
  SetShown(true, pressed);
  uiMan->tryingOwnedItemIdStr.clear();
  // The second tap keeps the colour last tried.
  if (!isTrialArmorSelected || atOnce) colorId = TryParseInt(armedPart->default_color_id.OrEmpty()).value_or(0);
  isTrialArmorSelected = false;
  SendEquip();
}

void PartSelectButton::TryColor(int color) {
  colorId = color;
  Try();
}

void PartSelectButton::ShowWeaponInfoPopUp() { infoPopUp->Show(armedPart, isShowingCardInfo, PopupType::Equipment); }

void PartSelectButton::Try() { Send(UrlType::EquipmentTry, &PartSelectButton::TryCallBack); }

void PartSelectButton::SendEquip() {
  const bool isSkinColor = armedPart->parts_kind == kSkinColorKind;
  Send(isSkinColor ? UrlType::EquipmentChangeColor : UrlType::EquipmentEquip, &PartSelectButton::EquipCallBack);
}

// The colour is read from colorId here, so callers must settle it first.
void PartSelectButton::Send(UrlType type, void (PartSelectButton::*onReply)(const WebReply&)) {
  WebRequestParameters request(type);
  request.addRequestParam(WebParamType::OwnedItemId, armedPart->owned_item_id_str);
  request.addRequestParam(WebParamType::FavoriteId, uiMan->GetFavoriteId());
  request.addRequestParam(WebParamType::ColorId, std::to_string(colorId));
  request.addRequestParam(WebParamType::PositionId, uiMan->GetPositionId());
  request.wwwCallBack.Add(this, onReply);
  wrFact->SetGaugeless();
  wrFact->RequestByWebRequestParam(std::move(request));
}

void PartSelectButton::TryCallBack(const WebReply& reply) {
  // Cleared before the reply is checked, so a reply that fails clears it too.
  wrFact->connMan->currentRequestExists = false;
  const auto tried = WebRequestFactory::TryParse<NetworkData::TryResult>(reply);
  if (!tried || !WebRequestFactory::CheckApiError(*tried) || !tried->result) return;
  uiMan->UpdateTry(*tried->result, *armedPart);
  const auto& colors = tried->result->colors;
  // The palette needs a choice to offer: two colours open it, one or none closes it.
  if (colors.Length() > 1) return colorManager->Show(this, colors, std::to_string(colorId));
  colorManager->Hide();
}

void PartSelectButton::EquipCallBack(const WebReply& reply) {
  wrFact->connMan->currentRequestExists = false;
  WebRequestFactory::TryParse<NetworkData::EquipResult>(reply);
}

void ConfirmEquipButton::Show(int index) {
  buttonSelected = index;
  Show();
}

void ConfirmEquipButton::Equip() {
  // buttonSelected is an index into partsButtons, and at() throws when it is out of range.
  partsButtons.at(static_cast<std::size_t>(buttonSelected))->Equip();
  Hide();
}
