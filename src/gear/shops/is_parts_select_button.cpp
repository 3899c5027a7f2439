/*
 * Carries one item from its cell in the shop list through the quantity dialog to the purchase
 * request and back. The cell hands itself to the dialog on opening, and the dialog sends the
 * finished request through that cell, which holds the request factory. The dialog works on the
 * koban and unit price it read when it opened. Whatever changes the quantity must then call
 * ShowQuantity and BuildText, or the number, the total and the buttons disagree.
 */
#include "gear/shops/is_parts_select_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/net/web_request_factory.h"
#include "foundation/records/item_replies.h"
#include "gear/common/widgets.h"
#include "gear/shops/items_shop_ui_manager.h"
#include "gear/shops/shop_money.h"
#include "gear/shops/shop_request.h"

using gear::SetShown;

void ISPartsSelectButton::SetData(const Shared<NetworkData::WebItem>& item, int btnId) {
  id = btnId;
  SetShown(true, button);
  SetShown(false, pressed, costOver, IsEquipped);
  HideJobIcon();
  HideFilterParam();
  if (!item) {
    Hide();
    return;
  }
  armedPart = item;
  buttonSprite = uiMan->Sprites().Fetch(item->image, false);
  ShowPicture(buttonSprite);
  button->SetInteractable(true);
  button->SetEnabled(true);
}

void ISPartsSelectButton::ShowBuyPopUp() {
  if (!armedPart) return;
  infoPopUp->SetSprite(buttonSprite);
  infoPopUp->Show(armedPart, this);
}

void ISPartsSelectButton::ItemShopBuyWebRequest(WebRequestParameters request) {
  const Ref<ISPartsSelectButton> self = this;
  // The handler is attached before the request is moved into the sending call; afterwards this
  // variable no longer holds it.
  gear::OnShopReply<NetworkData::ItemShopInventory>(request, wrFact, self,
                                                    [self](const auto& reply) { self->BuyWeaponCallBack(reply); });
  gear::SendShopRequest(*wrFact, std::move(request));
}

void ISPartsSelectButton::BuyWeaponCallBack(const Shared<NetworkData::ItemShopInventory>& reply) {
  uiMan->InitShop(reply);
  uiMan->ShowSuccessPopUp();
}

void ISBuyPopUp::SetSprite(const Sprite& sprite) {
  popUpSprite = sprite;
  itemToBuy->sprite = sprite;
  itemToBuy->color = colors::kWhite.WithAlpha(sprite ? 1.0f : 0.0f);
}

// Checks the price before setting any field here, so a refused item leaves the former caller,
// quantity and price in place.
bool ISBuyPopUp::Show(const Shared<NetworkData::WebItem>& info, const Ref<ISPartsSelectButton>& caller) {
  const auto price = gear::ReadPrice(info->mobacoin);
  if (!price) {
    Log::Error("An item for sale has no whole price: {} (\"{}\")", info->item_name, info->mobacoin);
    return false;
  }
  parent = caller;
  playerKoban = uiman->GetPlayerKoban();
  infoForBuy = info;
  pricePerUnit = *price;
  itemNumber = 1;
  ShowQuantity();

  const auto& item = *info;
  itemName->SetText(item.repair_set_id != 0 ? item.repair_set_name : item.item_name);
  itemDescription->SetText(item.description);
  possesedTotalItemNumber->SetText(std::to_string(item.owned_total_num));
  possesedPersonalItemNumber->SetText(std::to_string(item.owned_homemade_num));
  // The later test wins: with both attack and emotion set the text is 気合回復; with all three at 0 it
  // stays 強化素材.
  std::string effect = "強化素材";
  if (item.attack != 0) effect = "HP回復";
  if (item.defense != 0) effect = "体力回復";
  if (item.emotion != 0) effect = "気合回復";
  itemEffect->SetText(std::move(effect));
  BuildText(Total());
  Object().SetActive(true);
  return true;
}

void ISBuyPopUp::AddItemsToBuy() {
  // Tests the total before the step, so 250 koban at 100 each still go from 2 to 3 units, and
  // BuildText then finds 300 too dear. Doubles are compared because a float cannot tell 16777217
  // from 16777216.
  if (static_cast<double>(playerKoban) <= static_cast<double>(Total())) return;
  itemNumber = std::min(itemNumber + 1, gear::kMostUnitsPerPurchase);
  ShowQuantity();
  BuildText(Total());
}

void ISBuyPopUp::SubstractItemsToBuy() {
  itemNumber = std::max(itemNumber - 1, 1);
  ShowQuantity();
  BuildText(Total());
}

void ISBuyPopUp::MaxNumber() {
  itemNumber = gear::MaxQuantity(playerKoban, pricePerUnit);
  ShowQuantity();
  BuildText(Total());
}

void ISBuyPopUp::ShowQuantity() { numberOfItemsToBuy->SetText(std::to_string(itemNumber)); }

void ISBuyPopUp::BuildText(std::int64_t priceToPay) {
  // Koban equal to the total are enough: 300 against 300 shows the buy buttons.
  const bool isShort = static_cast<double>(playerKoban) < static_cast<double>(priceToPay);
  confirmationText->SetText(fmt::format(
      "{}\n値段：{}コバン", isShort ? "<color=red>コバンが足りません</color>" : "購入しますか？", priceToPay));
  SetShown(isShort, kobanBuyButtons);
  SetShown(!isShort, buyButtons);
}

// Needs a Show that succeeded, which sets parent and infoForBuy. Hides without waiting; success is
// told only when the reply arrives.
void ISBuyPopUp::BuyAction() {
  WebRequestParameters request(UrlType::ItemShopBuyExecute);
  request.addRequestParam(WebParamType::ItemId, std::to_string(infoForBuy->item_id));
  request.addRequestParam(WebParamType::RepairSetId, std::to_string(infoForBuy->repair_set_id));
  request.addRequestParam(WebParamType::Amount, std::to_string(itemNumber));
  parent->ItemShopBuyWebRequest(std::move(request));
  Hide();
}

void ItemUsePopUp::Show(ItemShopDisplay displayItemType) {
  itemType = displayItemType;
  Object().SetActive(true);
}

void ItemUsePopUp::Redirect() {
  // Every display type but Materials, the one for all goods included, leads to the item page.
  itemType == ItemShopDisplay::Materials ? uiMan->MoveToStrengthen() : uiMan->MoveToItemUse();
  Hide();
}
