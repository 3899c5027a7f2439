/*
 * Runs the buy bar and its two pop-ups. SetData takes a part with its prices and the player's
 * money, and UpdateMe redraws the bar from those fields, so other methods change state and leave
 * the drawing to it. ShowBuyPopUp hands a snapshot to BuyPopUp, whose BuyAction builds the request
 * and sends it through the controller. The reply clears the choice and goes to
 * PartsBuyUIManager::InitShop, which shows the new list and the success pop-up.
 */
#include "gear/shops/parts_shop_buy_controller.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gear/common/widgets.h"
#include "gear/shops/parts_buy_ui_manager.h"
#include "gear/shops/shop_money.h"
#include "gear/shops/shop_request.h"
#include "gear/shops/shop_scenes.h"

using gear::IsShort;
using gear::SetShown;

namespace {

// These two words are what BuyAction sends as the buy type; zeni goes out as gold.
constexpr std::string_view kZeni = "gold";
constexpr std::string_view kKoban = "koban";

// A price in red when the money does not cover it.
std::string PriceLine(std::string_view word, const std::string& price, bool isShort) {
  return isShort ? fmt::format("<color=red>{}: {}</color>", word, price) : fmt::format("{}: {}", word, price);
}

}  // namespace

bool PartsShopBuyController::SetData(const Shared<NetworkData::WebItem>& item) {
  const auto koban = gear::ReadPrice(item->mobacoin);
  const auto zeni = gear::ReadPrice(item->price);
  // Both prices are read before any field changes, so a refused part leaves the earlier choice
  // whole.
  if (!koban || !zeni) {
    Log::Error("A part for sale has no whole price: {} (zeni \"{}\", koban \"{}\")", item->item_name, item->price,
               item->mobacoin);
    return false;
  }
  buyingItem = item;
  priceKoban = *koban;
  priceZeni = *zeni;
  playerKoban = uiMan->GetPlayerKoban();
  playerZeni = uiMan->GetPlayerZeni();
  return true;
}

bool PartsShopBuyController::IsBuying(const NetworkData::WebItem& item) const {
  // Both ids must match, so a part on its own and the same part within a set count as different
  // goods.
  return buyingItem && buyingItem->item_id_str == item.item_id_str && buyingItem->item_set_id == item.item_set_id;
}

void PartsShopBuyController::UpdateMe() { buyingItem ? ShowSelected() : ShowNothingSelected(); }

void PartsShopBuyController::ShowNothingSelected() {
  buyPriceZeni->SetText("ゼニ: 0");
  buyPriceKoban->SetText("コバン: 0");
  weaponName->SetText("");
  // Repeats with each update while nothing is chosen, so the figures of a try-on last only as long
  // as a part is chosen.
  uiMan->ResetUserStatus();
  existsItemSelected = false;
  sell->SetInteractable(false);
}

void PartsShopBuyController::ShowSelected() {
  buyPriceZeni->SetText(PriceLine("ゼニ", buyingItem->price, IsShort(playerZeni, priceZeni)));
  buyPriceKoban->SetText(PriceLine("コバン", buyingItem->mobacoin, IsShort(playerKoban, priceKoban)));
  weaponName->SetText(buyingItem->item_set_id.empty() ? buyingItem->item_name : buyingItem->item_set_name);
  const bool isRefused = IsRefused();
  sell->image->sprite = isRefused ? notEnough : buy;
  // A refused button is disabled but stays interactable, so the notEnough picture is not dimmed.
  sell->SetEnabled(!isRefused);
  sell->SetInteractable(true);
  existsItemSelected = true;
}

// Where a part takes both currencies, either will do.
bool PartsShopBuyController::IsRefused() const {
  const bool isZeniShort = IsShort(playerZeni, priceZeni);
  const bool isKobanShort = IsShort(playerKoban, priceKoban);
  // At 500 zeni or 3 koban, a player with 100 zeni and 5 koban may buy, as the koban suffice. At 0
  // zeni and 3 koban only the koban count. With no koban price the zeni decide, also when both
  // prices are 0.
  if (priceZeni >= 1 && priceKoban >= 1) return isZeniShort && isKobanShort;
  if (priceZeni == 0 && priceKoban >= 1) return isKobanShort;
  return isZeniShort;
}

void PartsShopBuyController::ShowBuyPopUp() {
  if (!buyingItem) return;
  BuyInfo info;
  info.itemsToSell = gear::WebItems{buyingItem};
  info.hasOtherSimilarItems = false;
  info.amount = 1;
  info.priceToBuyZeni = priceZeni;
  info.priceToBuyKoban = priceKoban;
  info.userKoban = playerKoban;
  info.userZeni = playerZeni;
  info.priceForAll = info.priceToSell;
  info.itemIdStr = buyingItem->item_id_str;
  info.itemSetIdStr = buyingItem->item_set_id;
  info.rarity = buyingItem->rarity;
  info.itemName = buyingItem->item_name;
  // The flag makes BuyAction send the set's id in place of the item's.
  buyPop->Show(std::move(info), !buyingItem->item_set_id.empty());
}

void PartsShopBuyController::PartsShopBuyWebRequest(WebRequestParameters request) {
  gear::OnShopReply<NetworkData::WebStoreInventory>(
      request, wrFact, Ref<PartsShopBuyController>(this),
      [self = Ref<PartsShopBuyController>(this)](const auto& reply) { self->BuyCallBack(reply); });
  gear::SendShopRequest(*wrFact, std::move(request));
}

void PartsShopBuyController::BuyCallBack(const Shared<NetworkData::WebStoreInventory>& reply) {
  // Cleared first, so that the new list marks nothing.
  buyingItem = nullptr;
  // A null reply is turned away in InitShop, so then no success is shown, though the choice is
  // already cleared.
  uiMan->InitShop(reply, true);
}

void BuyPopUp::Show(BuyInfo info, bool isSet) {
  infoForBuy = std::move(info);
  isBuyingSet = isSet;
  BuildText();
  Object().SetActive(true);
}

void BuyPopUp::BuildText() {
  // The pop-up is reused, so whatever the last part showed or disabled is undone before this one
  // is laid out.
  SetShown(false, buyWithBoth, buyWithOnlyOne, kobanNeeded, coinNeeded);
  kobanBuy->SetInteractable(true);
  zeniBuy->SetInteractable(true);

  const auto& info = infoForBuy;
  const auto name = info.rarity == "2" ? fmt::format("<color=red>{}</color>", info.itemName) : info.itemName;
  std::string text = fmt::format("購入しますか？\n{}\n", name);
  if (info.priceToBuyZeni != 0 && info.priceToBuyKoban != 0) {
    text += fmt::format("値段: {}ゼニ\nまたは\n値段: {}コバン", info.priceToBuyZeni, info.priceToBuyKoban);
    const bool isZeniShort = IsShort(info.userZeni, info.priceToBuyZeni);
    const bool isKobanShort = IsShort(info.userKoban, info.priceToBuyKoban);
    SetShown(isZeniShort, coinNeeded);
    SetShown(isKobanShort, kobanNeeded);
    zeniBuy->SetInteractable(!isZeniShort);
    kobanBuy->SetInteractable(!isKobanShort);
    SetShown(true, buyWithBoth);
  } else {
    // A part with both prices at 0 counts as a koban purchase and reads 0コバン; a price of 500 zeni
    // and 0 koban gives zeni.
    const bool inKoban = info.priceToBuyKoban != 0 || info.priceToBuyZeni == 0;
    // The one-currency layout settles the buy type here, while in the other one BuyWithKoban or
    // BuyWithZeni sets it on the press.
    buyType = inKoban ? kKoban : kZeni;
    const std::string_view word = inKoban ? "コバン" : "ゼニ";
    text += fmt::format("値段: {}{}", inKoban ? info.priceToBuyKoban : info.priceToBuyZeni, word);
    onlyOneLabel->SetText(fmt::format("{}で購入", word));
    SetShown(true, buyWithOnlyOne);
  }
  confirmationText->SetText(std::move(text));
}

void BuyPopUp::BuyWithKoban() {
  buyType = kKoban;
  BuyAction();
}

void BuyPopUp::BuyWithZeni() {
  buyType = kZeni;
  BuyAction();
}

void BuyPopUp::BuyAction() {
  WebRequestParameters request(UrlType::BuyExecute);
  if (isBuyingSet) {
    request.addRequestParam(WebParamType::ItemSetId, infoForBuy.itemSetIdStr);
  } else {
    request.addRequestParam(WebParamType::ItemId, infoForBuy.itemIdStr);
  }
  request.addRequestParam(WebParamType::Amount, "1");
  request.addRequestParam(WebParamType::BuyType, buyType);
  // The window closes without waiting for the answer; the result is announced from BuyCallBack.
  buyController->PartsShopBuyWebRequest(std::move(request));
  Hide();
}

void BuySuccessPopUp::SendToEquipmentScene() { Scenes().Load(gear::scenes::kEquipment); }
