/*
 * Holds the basket of parts to sell and takes it through confirmation, request and reply. Add and
 * Remove change the basket, and UpdateMe derives the sum, count, button looks and check marks from
 * it. ShowSellPopUp sums up the sale in a SellInfo, which SellPopUp turns into text, cautions and
 * usable buttons. Its Sell sends the ids through the controller, and SellCallBack refreshes the
 * shop, reports the price and empties the basket. The basket list is shared with the SellInfo, so
 * clearing it empties both.
 */
#include "gear/shops/parts_shop_sell_controller.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gear/common/paged_list.h"
#include "gear/common/widgets.h"
#include "gear/shops/owned_item_ids.h"
#include "gear/shops/parts_shop_ui_manager.h"
#include "gear/shops/ps_part_select_button.h"
#include "gear/shops/shop_money.h"
#include "gear/shops/shop_request.h"
#include "gear/shops/shop_scenes.h"

using gear::SetShown;
using NetworkData::WebItem;

namespace {

// Items in the basket have been checked for a whole sell price when they went in.
std::int64_t SellPriceOf(const WebItem& item) { return gear::ReadPrice(item.sell_price).value_or(0); }

std::int64_t SumOf(const gear::WebItems& items) {
  // The start value fixes the type of the sum, so a plain 0 would add up in int.
  return std::accumulate(items.begin(), items.end(), std::int64_t{0},
                         [](std::int64_t sum, const Shared<WebItem>& item) { return sum + SellPriceOf(*item); });
}

template <class Test>
bool AnyOf(const gear::WebItems& items, Test test) {
  return std::ranges::any_of(items, [&](const Shared<WebItem>& item) { return test(*item); });
}

bool IsLocked(const WebItem& item) { return item.lock_status == "lock"; }

// Of the grades above the common ones.
bool IsPrecious(const WebItem& item) { return item.rarity == "2" || item.rarity == "3"; }

std::string BasketText(const gear::WebItems& basket, std::int64_t price) {
  std::string text;
  if (AnyOf(basket, IsPrecious)) text += "<color=red>極上以上のアイテムが含まれています！</color>\n";
  text += fmt::format("{}個のアイテムを売却しますか？\n売却値段：{}ゼニ", basket.size(), price);
  return text;
}

std::string OneItemText(const WebItem& item, const SellInfo& info) {
  std::string text;
  if (IsPrecious(item)) {
    // IsPrecious lets only grades 2 and 3 through, so whatever is not 2 here is 3.
    const char* grade = item.rarity == "2" ? "極上アイテム" : "究極アイテム";
    text += fmt::format("<color=red>{}『{}』</color>を売却しますか？", grade, item.item_name);
  } else {
    text += fmt::format("『{}』を売却しますか？", item.item_name);
  }
  text += fmt::format("\n売却値段：{}ゼニ\n", info.priceToSell);
  if (info.hasOtherSimilarItems) text += fmt::format("まとめて{}個売却値段：{}ゼニ\n", info.amount, info.priceForAll);
  return text;
}

}  // namespace

bool PartsShopSellController::Add(const Shared<WebItem>& item) {
  if (!gear::ReadPrice(item->sell_price)) {
    Log::Error("An owned item has no whole sell price: {} (\"{}\")", item->owned_item_id_str, item->sell_price);
    return false;
  }
  if (!itemsToSell) itemsToSell = Shared<gear::WebItems>::New();
  // False also means a full basket or an item that is already in it, so a caller should mark a
  // cell only on true.
  if (std::ssize(*itemsToSell) >= kBasketSize || IsMarkedForSale(item)) return false;
  itemsToSell->push_back(item);
  return true;
}

void PartsShopSellController::Remove(const WebItem& item) {
  if (!itemsToSell) return;
  std::erase_if(*itemsToSell, [&](const Shared<WebItem>& entry) {
    return entry && entry->owned_item_id_str == item.owned_item_id_str;
  });
}

bool PartsShopSellController::IsMarkedForSale(const Shared<WebItem>& item) const {
  if (!itemsToSell || !item) return false;
  // The method is const, but the list behind the pointer is not: empty entries are dropped here,
  // which lets the search below dereference each one.
  std::erase_if(*itemsToSell, [](const Shared<WebItem>& entry) { return !entry; });
  return std::ranges::any_of(
      *itemsToSell, [&](const Shared<WebItem>& entry) { return entry->owned_item_id_str == item->owned_item_id_str; });
}

void PartsShopSellController::SelectResetAll() {
  // UpdateMe sets this flag only after its own null check, so the basket list exists on this path.
  if (existsItemSelected) {
    // Marks have to be taken off here, because UpdateMe only ever sets them and returns before the
    // cells when the basket is empty.
    for (const auto& button : Buttons()) button->ResetCheckMark();
    itemsToSell->clear();
    return;
  }
  // Add turns away duplicates and whatever exceeds kBasketSize, so a long list fills the basket in
  // display order and the rest is left out.
  for (const auto& item : wpDisplay->GetCurrentDisplayedItems()) Add(item);
}

void PartsShopSellController::UpdateMe() {
  // There is no list until the first successful Add, and until then the bar keeps the look it was
  // built with.
  if (!itemsToSell) return;
  const auto& basket = *itemsToSell;
  totalSellPrice->SetText(fmt::format("ゼニ: {}", SumOf(basket)));
  existsItemSelected = !basket.empty();
  itemCont->image->sprite = existsItemSelected ? resetAll : selectAll;
  itemCont->label->SetText(existsItemSelected ? "全て解除" : "全て選択");
  itemsToSellCount->SetText(fmt::format("{}/{}", basket.size(), kBasketSize));
  sell->SetEnabled(existsItemSelected);
  sell->SetInteractable(existsItemSelected);  // Dimmed too, so that the player sees it will not sell.
  if (!existsItemSelected) return;
  // Marks follow the basket and not the cell: a cell that comes to hold a marked item gets its
  // check at the next update.
  for (const auto& button : Buttons()) {
    if (button->armedPart && IsMarkedForSale(button->armedPart)) button->SetCheckMark();
  }
}

std::vector<Ref<PSPartSelectButton>> PartsShopSellController::Buttons() const {
  std::vector<Ref<PSPartSelectButton>> buttons;
  for (const auto& cell : wpDisplay->weaponButtons) buttons.push_back(cell.As<PSPartSelectButton>());
  return buttons;
}

void PartsShopSellController::ShowSellPopUp() {
  if (!itemsToSell || itemsToSell->empty()) return;
  const auto& basket = *itemsToSell;
  const WebItem& first = *basket.front();
  auto info = Shared<SellInfo>::New();
  // The count and the three flags below it are asked for the first item alone.
  info->amount = shopUIMan->ExistsMoreThanOne(first);
  info->hasOtherSimilarItemsInsertProtectionItem = shopUIMan->IsExistsMoreThanOneInsertProtectionItem(first);
  info->hasOtherSimilarItemsInsertFavoriteItem = shopUIMan->IsExistsMoreThanOneInsertFavoriteItem(first);
  info->hasOtherSimilarItemsInsertLockItem = shopUIMan->IsExistsMoreThanOneInsertLockItem(first);
  info->isInsertProtectionItem = AnyOf(basket, [](const WebItem& item) { return item.protection_flag; });
  info->isInsertFavoriteItem = AnyOf(basket, [](const WebItem& item) { return item.is_group_battle_favorite; });
  info->isInsertLockItem = AnyOf(basket, IsLocked);
  // Copies are offered only for a basket of one, since the count says nothing about the other
  // items of a larger one.
  info->hasOtherSimilarItems = info->amount > 1 && basket.size() == 1;
  info->itemsToSell = itemsToSell;
  info->priceToSell = SumOf(basket);
  // One item at 120 with a count of 3 gives 120 for itself and 360 for all. For a basket of
  // several this figure goes unread, as text and result use priceToSell.
  info->priceForAll = info->amount * info->priceToSell;
  sellPopUpInfo = info;
  sellPop->Show(info);
}

void PartsShopSellController::PartsShopSellWebRequest(WebRequestParameters request, bool isSellingOnlyOne) {
  // Kept for SellCallBack, which cannot tell from the reply which button was pressed.
  individualSell = isSellingOnlyOne;
  const Ref<PartsShopSellController> self = this;
  gear::OnShopReply<NetworkData::WebInventory>(request, wrFact, self,
                                               [self](const auto& reply) { self->SellCallBack(reply); });
  gear::SendShopRequest(*wrFact, std::move(request));
}

void PartsShopSellController::SellCallBack(const Shared<NetworkData::WebInventory>& reply) {
  shopUIMan->InitShop(reply);
  shopUIMan->ClearShownPart();
  const auto& info = *sellPopUpInfo;
  // Has to be read before the basket is cleared below, because info.itemsToSell is that same list.
  const bool isOne = info.itemsToSell && info.itemsToSell->size() == 1;
  // For the item at 120 with a count of 3, selling one reports 120 and selling all reports 360. A
  // basket of several reports its sum.
  successPop->SetData(!isOne || individualSell ? info.priceToSell : info.priceForAll);
  successPop->Show();
  itemsToSell->clear();
}

void SellPopUp::OnWake() { acceptFavoriteItemSellToggle->onValueChanged.Add(this, &SellPopUp::ChangedSellButtons); }

void SellPopUp::Show(const Shared<SellInfo>& info) {
  infoForSale = info;
  BuildText();
  const auto& i = *info;
  const bool needsConsent = i.isInsertProtectionItem || i.isInsertFavoriteItem || i.isInsertLockItem ||
                            i.hasOtherSimilarItemsInsertProtectionItem || i.hasOtherSimilarItemsInsertFavoriteItem ||
                            i.hasOtherSimilarItemsInsertLockItem;
  // Where no consent is needed the hidden toggle is switched on, so ChangedSellButtons can go by
  // the toggle in both cases.
  acceptFavoriteItemSellToggle->SetOn(!needsConsent);
  SetShown(needsConsent, acceptFavoriteItemSellToggle);
  // Called directly because setting the toggle to the value it already has need not raise its
  // change event, and the cautions may differ from last time.
  ChangedSellButtons();
  Object().SetActive(true);
}

void SellPopUp::BuildText() {
  const auto& info = *infoForSale;
  const auto& basket = *info.itemsToSell;
  const bool isBasket = basket.size() > 1;
  // Decides between the two button rows, so exactly one of them is visible.
  const bool isGrouped = !isBasket && info.hasOtherSimilarItems;
  std::string text = isBasket ? BasketText(basket, info.priceToSell) : OneItemText(*basket.front(), info);
  SetShown(!isGrouped, sellIndividually);
  SetShown(isGrouped, sellMoreThanOne);
  SetShown(info.isInsertProtectionItem || info.hasOtherSimilarItemsInsertProtectionItem, protectionCautionText);
  SetShown(info.isInsertFavoriteItem || info.hasOtherSimilarItemsInsertFavoriteItem, favoriteCautionText);
  SetShown(info.isInsertLockItem || info.hasOtherSimilarItemsInsertLockItem, lockCautionText);
  confirmationText->SetText(std::move(text));
}

void SellPopUp::ChangedSellButtons() {
  // The toggle can change before any sale has been shown, and then there is nothing to judge by.
  if (!infoForSale) return;
  const auto& info = *infoForSale;
  const bool isOn = acceptFavoriteItemSellToggle->IsOn();
  const bool basketNeedsConsent = info.isInsertProtectionItem || info.isInsertFavoriteItem || info.isInsertLockItem;
  for (std::size_t i = 0; i < sellButtons.size(); ++i) {
    // Selling a single piece needs no consent when only its copies carry a caution. For an
    // unlocked sword with a locked copy, button 1 works at once while selling all waits for the
    // toggle.
    sellButtons[i]->SetInteractable(isOn || (i == 1 && !basketNeedsConsent));
  }
}

void SellPopUp::Sell(std::string amount, bool isSellingOnlyOne) {
  std::vector<std::string> ids;
  // Lists the basket's own ids only; how many to sell travels separately as the amount.
  for (const auto& item : *infoForSale->itemsToSell) ids.push_back(item->owned_item_id_str);
  const auto ownedItemIds = gear::WriteOwnedItemIds(ids);
  Log::Info("owned_item_ids: {}", ownedItemIds);
  WebRequestParameters request(UrlType::SellExecute);
  request.addRequestParam(WebParamType::OwnedItemIds, ownedItemIds);
  request.addRequestParam(WebParamType::Amount, std::move(amount));
  sellController->PartsShopSellWebRequest(std::move(request), isSellingOnlyOne);
  Hide();
}

void SellSuccessPopUp::Show() {
  // Reads priceSold, so SellCallBack calls SetData before Show.
  confirmationText->SetText(fmt::format("売却完了しました\n売却値段:{}ゼニ", priceSold));
  Object().SetActive(true);
}

void SellSuccessPopUp::SendToEquipmentScene() { Scenes().Load(gear::scenes::kEquipment); }
