/*
 * Plays the selling scene: an inventory comes in, taps put owned items into a basket, a pop-up
 * offers ways to sell, and the sale goes out as a list of owned ids with an amount. The reply to a
 * sale is the next inventory, which replaces the list and empties the basket, while a refusal
 * leaves both alone. Cells are reached by level text with Mark or by place with TapCell.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "gear/common/paged_list.h"
#include "gear/common/status_displays.h"
#include "gear/shops/parts_shop_sell_controller.h"
#include "gear/shops/parts_shop_ui_manager.h"
#include "gear/shops/ps_part_select_button.h"
#include "shop_test_support.h"

namespace {

using shop_test::Shown;

// An owned copy of item `itemId`; its picture and value text tell it apart.
std::string Owned(int ownedId, int itemId, std::string_view more = {}) {
  // `more` comes last, and the tests use it to give a member a second time, such as another
  // `parts_kind` or `level`. They count on the later value winning.
  return fmt::format(
      R"({{"item_id":{1},"item_name":"品{0}","image":"http://pictures.test/{0}.png","parts_kind":"3","job_id":"1",)"
      R"("rarity":"0","level":{0},"owned_item_id":{0},"owned_item_id_str":"{0}","sell_price":"100"{2}{3}}})",
      ownedId, itemId, more.empty() ? "" : ",", more);
}

// Each item gets its own item id from 900 up, so none is a copy of another and no offer to sell
// copies together comes in.
std::string Several(int count, int firstId = 1) {
  std::string items;
  for (int i = 0; i < count; ++i) items += (i ? "," : "") + Owned(firstId + i, 900 + i);
  return items;
}

std::string Inventory(std::string items) { return support::ApiSuccess(fmt::format(R"("items":[{}])", items)); }

class PartsShopTest : public shop_test::ShopTest {
 protected:
  PartsShopTest() : ShopTest("PartsShop", "/api/sell/") {}

  // Hides the base Open and takes bare items, not a whole reply.
  void Open(std::string items) { ShopTest::Open(Inventory(std::move(items))); }

  static Ref<PSPartSelectButton> Cell(int index) { return CellAt<PSPartSelectButton>(index); }
  Ref<PartsShopSellController> Basket() const {
    return engine::FindObject("BasketBar")->Get<PartsShopSellController>();
  }
  bool IsMarked(int index) const { return Cell(index)->pressed->Object().IsActiveInScene(); }
  // Levels are the owned ids, so the default order lists the highest id first.
  void Mark(int ownedId) {
    // Works for an item on the current page with a level of its own. A second call for the same
    // item takes it out of the basket.
    Tap(fmt::format("Lv{}", ownedId));
    Step(2);
  }
  // Goes by place because copies that share a level also share their text.
  void TapCell(int index) {
    Tap(support::ScreenPointOf(Cell(index)->Object()));
    Step(2);
  }
  void OpenSale() {
    Tap("売却");
    Step(2);
  }
  Ref<SellPopUp> PopUp() const { return engine::FindObject("SellPopUp")->Get<SellPopUp>(); }
};

TEST_F(PartsShopTest, MarksFollowTheBasketAcrossPagesAndKinds) {
  // A page has eight cells, so the ten weapons fill 10 to 3 and then 2 and 1. Items 10 and 2 both
  // sit in cell 0 of their pages, so a mark kept by cell instead of by item would go wrong here.
  Open(Several(10) + "," + Owned(20, 700, R"("parts_kind":"2010","job_id":"1")"));
  Mark(10);
  Tap("Next");
  Step(2);
  Mark(2);
  Tap("Previous");
  Step(2);
  EXPECT_TRUE(IsMarked(0));
  Tap("札");
  Step(3);
  Mark(20);
  EXPECT_EQ(Shown("BasketBar/Count/Text"), "3/15");
  Tap("武器");
  Step(3);
  EXPECT_TRUE(IsMarked(0));
  EXPECT_FALSE(IsMarked(1));
  EXPECT_EQ(Shown("BasketBar/Sum/Text"), "ゼニ: 300");
  EXPECT_EQ(Shown("NameBar/ItemName"), "品20");
}

TEST_F(PartsShopTest, TheBasketHoldsFifteenAtMostAndEachItemOnce) {
  Open(Several(20));
  Tap("全て選択");
  Step(2);
  EXPECT_EQ(Shown("BasketBar/Count/Text"), "8/15");
  EXPECT_EQ(Shown("SelectAll/Label"), "全て解除");
  Tap("Next");
  Step(2);
  // The first page put 20 to 13 into the basket. Marks on 12 to 6 bring it to 15, and the one on
  // 5, in cell 7, must be turned away.
  for (int ownedId = 12; ownedId >= 5; --ownedId) Mark(ownedId);
  EXPECT_EQ(Shown("BasketBar/Count/Text"), "15/15");
  EXPECT_FALSE(IsMarked(7));

  // Pressed on the second page, this also drops the eight items chosen on the first.
  Tap("全て解除");
  Step(2);
  EXPECT_EQ(Shown("BasketBar/Count/Text"), "0/15");
  EXPECT_EQ(Shown("BasketBar/Sum/Text"), "ゼニ: 0");
  EXPECT_FALSE(Basket()->sell->IsEnabled());
  EXPECT_FALSE(IsMarked(0));
}

TEST_F(PartsShopTest, AnItemWithoutAWholeSellPriceStaysOutOfTheBasket) {
  log.ExpectError("no whole sell price");
  Open(Owned(1, 900, R"("sell_price":"")"));
  Mark(1);
  EXPECT_FALSE(IsMarked(0));
  // The list may be null before anything is marked, so null and empty both count as an empty
  // basket.
  EXPECT_FALSE(Basket()->itemsToSell && !Basket()->itemsToSell->empty());
}

TEST_F(PartsShopTest, ALockedCopyAsksForConsentExceptForSellingTheBasketAlone) {
  Open(Owned(1, 900) + "," + Owned(2, 900, R"("level":1,"lock_status":"lock")"));
  TapCell(0);
  OpenSale();
  EXPECT_TRUE(shop_test::IsShown("SellPopUp/Panel/Consent/Cautions/Lock"));
  EXPECT_FALSE(shop_test::IsShown("SellPopUp/Panel/Consent/Cautions/Protection"));
  const auto& buttons = PopUp()->sellButtons;
  EXPECT_FALSE(PopUp()->acceptFavoriteItemSellToggle->IsOn());
  // Buttons 0 and 2 wait for the consent toggle, while button 1 can be pressed without it.
  EXPECT_FALSE(buttons[0]->IsInteractable() || buttons[2]->IsInteractable());
  EXPECT_TRUE(buttons[1]->IsInteractable());

  Tap("承知の上で売却する");
  Step(2);
  EXPECT_TRUE(buttons[0]->IsInteractable() && buttons[1]->IsInteractable() && buttons[2]->IsInteractable());
}

TEST_F(PartsShopTest, TheSaleSendsTheWholeBasketAndShowsWhatItBrought) {
  const std::string precious = R"("level":1,"rarity":"3")";
  Open(Owned(1, 900, precious) + "," + Owned(2, 900, precious) + "," + Owned(3, 900, precious));
  TapCell(0);
  OpenSale();
  EXPECT_EQ(
      PopUp()->confirmationText->GetText(),
      "<color=red>究極アイテム『品1』</color>を売却しますか？\n売却値段：100ゼニ\nまとめて3個売却値段：300ゼニ\n");
  EXPECT_TRUE(shop_test::IsShown("SellMoreThanOne"));
  EXPECT_FALSE(shop_test::IsShown("SellIndividually"));

  Tap("まとめて売却");
  Step();
  // The id list names just the marked copy, with a size of 1, and `amount` alone tells that three
  // are sold. The success text counts by that amount as well: 3 times 100 is 300.
  EXPECT_THAT(
      shop_test::FieldsOf(phone.http.Last("/api/sell/sell")),
      testing::ElementsAre(
          "owned_item_ids=\n{\"_items\":[\"1\",null,null,null]\n, \"_size\":1, \"_version\":1, \"_syncRoot\":null}",
          "amount=3"));
  phone.http.Waiting("/api/sell/sell").Reply(Inventory({}));
  Step(2);
  EXPECT_EQ(Shown("SellSuccessPopUp/Panel/Message/Text"), "売却完了しました\n売却値段:300ゼニ");
  EXPECT_TRUE(Basket()->itemsToSell->empty());
  EXPECT_EQ(Shown("PageStatus"), "0/0");
  // Nothing of the sold part stays on the side panel.
  const auto shop = engine::FindObject("GearScreen")->Get<PartsShopUIManager>();
  EXPECT_EQ(shop->weaponName->GetText(), "");
  EXPECT_EQ(shop->equipmentStatus->cost->GetText(), "0");
}

TEST_F(PartsShopTest, EachSellButtonSendsItsAmountAndTheSuccessCountsWhatItSold) {
  struct Sale {
    std::string items;
    std::vector<int> cells;  // Marked in this order.
    std::string_view button;
    std::string_view amount;
    std::string_view size;
    std::string_view price;
  };
  const std::string copy = R"("level":1)";
  // The rows are a single item, two different items out of three, and one of two copies. The last
  // must send 1 and show 100 although the other copy could be sold with it.
  const std::vector<Sale> sales{
      {Owned(1, 900), {0}, "売却する", "amount=1", "\"_size\":1", "100"},
      {Several(3), {2, 0}, "売却する", "amount=2", "\"_size\":2", "200"},
      {Owned(1, 900) + "," + Owned(2, 900, copy), {0}, "1個だけ売却", "amount=1", "\"_size\":1", "100"},
  };
  Open(sales.front().items);
  for (std::size_t i = 0; i < sales.size(); ++i) {
    const Sale& sale = sales[i];
    SCOPED_TRACE(fmt::format("sale {}", i));
    for (const int cell : sale.cells) TapCell(cell);
    OpenSale();
    Tap(sale.button);
    Step();
    const auto fields = shop_test::FieldsOf(phone.http.Last("/api/sell/sell"));
    // The lines below index both fields, so the test has to stop here if one is absent.
    ASSERT_EQ(fields.size(), 2U);
    EXPECT_THAT(fields[0], testing::HasSubstr(sale.size));
    EXPECT_EQ(fields[1], sale.amount);
    // Each reply carries the items of the next row, and the last one leaves the shop empty.
    phone.http.Waiting("/api/sell/sell").Reply(Inventory(i + 1 < sales.size() ? sales[i + 1].items : ""));
    Step(2);
    EXPECT_EQ(Shown("SellSuccessPopUp/Panel/Message/Text"),
              fmt::format("売却完了しました\n売却値段:{}ゼニ", sale.price));
    Tap("閉じる");
    Step();
  }
}

TEST_F(PartsShopTest, AnOrderClosedWithoutApplyingChangesNothingAtOnceAndTheNextSaleForgetsIt) {
  Open(Several(2));
  Tap("並替");
  Step();
  Tap("古い順");
  Tap("SortPopUp/Panel/Close");
  Step();
  EXPECT_EQ(Cell(0)->armedPart->owned_item_id_str, "2");

  Mark(2);
  Mark(1);
  OpenSale();
  Tap("売却する");
  // The same two items come back, so cell 0 tells the order: 2 for the default, 1 if the unapplied
  // choice had survived.
  phone.http.Waiting("/api/sell/sell").Reply(Inventory(Several(2)));
  Step(2);
  EXPECT_EQ(Cell(0)->armedPart->owned_item_id_str, "2") << "a sale's list starts from the stored choice";
}

TEST_F(PartsShopTest, ARefusedSaleKeepsTheBasket) {
  Open(Several(2));
  Mark(2);
  Mark(1);
  OpenSale();
  EXPECT_EQ(PopUp()->confirmationText->GetText(), "2個のアイテムを売却しますか？\n売却値段：200ゼニ");
  Tap("売却する");
  phone.http.Waiting("/api/sell/sell").Reply(support::ApiRefusal("400", "売れません。"));
  StepUntilSeen("売れません。");
  EXPECT_EQ(Basket()->itemsToSell->size(), 2U);
  EXPECT_TRUE(IsMarked(0) && IsMarked(1));
  EXPECT_FALSE(shop_test::IsShown("SellSuccessPopUp"));
}

TEST_F(PartsShopTest, AKindPickedBeforeTheFirstListIsTheOneThatItShows) {
  // The busy mark keeps fingers off; a kind picked before the list can still come from the row itself.
  engine::FindObject("GearScreen")->Get<PartsShopUIManager>()->SelectTab(5);
  Step(3);
  Open(Several(3) + "," + Owned(9, 700, R"("parts_kind":"2010")"));
  // Three weapons would fit on one page too, so the kind in cell 0 and the hidden cell 1 are what
  // prove the choice.
  EXPECT_EQ(Shown("PageStatus"), "1/1");
  EXPECT_EQ(Cell(0)->armedPart->parts_kind, "2010");
  EXPECT_FALSE(Cell(1)->Object().IsActiveInScene());
}

TEST_F(PartsShopTest, TheNameBarSaysWhatToDoWhileNothingIsMarked) {
  Open(Several(2));
  const auto hint = [] { return shop_test::IsShown("NameBar/Hint"); };
  EXPECT_TRUE(hint());
  Mark(2);
  EXPECT_FALSE(hint());
  EXPECT_EQ(Shown("NameBar/ItemName"), "品2");
  Mark(2);
  EXPECT_TRUE(hint());
}

}  // namespace
