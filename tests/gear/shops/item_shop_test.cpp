/*
 * Plays through the item shop as a player would: a test builds a JSON stock with Ware and Goods,
 * opens the shop with it, taps a cell and works the purchase window. Purchases are answered with a
 * whole new stock and purse, from which the screen is refilled. The checks read the labels, the
 * fields sent, the picture sprites and the scene that a purchase leads to.
 */
#include <gmock/gmock.h>

#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "foundation/core/shell_link.h"
#include "gear/common/paged_list.h"
#include "gear/shops/is_parts_select_button.h"
#include "gear/shops/items_shop_ui_manager.h"
#include "shop_test_support.h"

namespace {

using shop_test::Shown;

// `more` names what it restores, or a bundle.
std::string Ware(int id, int koban, std::string_view more = {}) {
  // The price is sent as a string, unlike the other numbers. The separating comma is written only
  // when `more` has content, which keeps the object valid JSON; `more` itself must be bare members
  // without braces.
  return fmt::format(
      R"({{"item_id":{0},"item_name":"品{0}","description":"説明{0}","image":"http://pictures.test/{0}.png",)"
      R"("mobacoin":"{1}","owned_total_num":4,"owned_homemade_num":1{2}{3}}})",
      id, koban, more.empty() ? "" : ",", more);
}

std::string Wares(int count, int firstId, int koban = 100) {
  std::string wares;
  for (int i = 0; i < count; ++i) wares += (i ? "," : "") + Ware(firstId + i, koban);
  return wares;
}

// An empty string gives an empty list. The last argument is the player's purse, not a price.
std::string Goods(std::string heal, std::string material, float koban) {
  return support::ApiSuccess(fmt::format(R"("items":{{"heal":[{}],"material":[{}]}})", heal, material),
                             shop_test::Money(0, koban));
}

class ItemShopTest : public shop_test::ShopTest {
 protected:
  ItemShopTest() : ShopTest("ItemShop", "/api/item-shop") {}

  static Ref<ISPartsSelectButton> Cell(int index) { return CellAt<ISPartsSelectButton>(index); }
  void OpenPopUp(int index) {
    Tap(support::ScreenPointOf(Cell(index)->Object()));
    Step(2);
  }
  void Press(std::string_view button) {
    Tap(button);
    Step();
  }
  std::string Quantity() const { return Shown("ItemBuyPopUp/Panel/Quantity/Number/Text"); }
  // Returns the text with its colour tags, which the tests compare as well.
  std::string Line() const { return engine::FindObject("ItemBuyPopUp/Panel/Message/Text")->Get<Text>()->GetText(); }
  // Both button groups are checked, because the one for getting koban has to replace the one for
  // buying, not join it.
  bool IsShort() const { return shop_test::IsShown("KobanBuyButtons") && !shop_test::IsShown("BuyButtons"); }
};

TEST_F(ItemShopTest, TheTabsChooseTheListsAndKeepTheServersOrder) {
  // The first tab joins both lists, healing first: 5 + 6 wares make two pages, and cell 5 holds
  // the first material, id 20.
  Open(Goods(Wares(5, 10), Wares(6, 20), 300));
  EXPECT_EQ(Shown("PageStatus"), "1/2");
  EXPECT_EQ(Cell(0)->armedPart->item_id, 10);
  EXPECT_EQ(Cell(5)->armedPart->item_id, 20);
  Tap("素材");
  Step(2);
  EXPECT_EQ(Shown("PageStatus"), "1/1");
  EXPECT_EQ(Cell(0)->armedPart->item_id, 20);
  EXPECT_FALSE(Cell(6)->Object().IsActiveInScene());

  // This reply has no materials left. The shop stays on the materials tab after the purchase, so
  // it shows 0/0 although five healing items remain.
  phone.http.Answer("/api/item-shop/buy", Goods(Wares(5, 10), {}, 200));
  OpenPopUp(0);
  Press("購入する");
  Step();
  EXPECT_EQ(Shown("PageStatus"), "0/0");
}

TEST_F(ItemShopTest, TheQuantityGoesUpToOneUnitPastWhatTheKobanPay) {
  // Three prices against 250 koban: 100 does not divide it evenly, 5 does, and 0 cannot be divided
  // by at all.
  Open(Goods(Ware(1, 100) + "," + Ware(2, 5) + "," + Ware(3, 0), {}, 250));
  OpenPopUp(0);
  EXPECT_EQ(Line(), "購入しますか？\n値段：100コバン");
  Press("Max");
  // Two units cost 200 and a third 300, so the quantity may reach 3, where the window says that
  // the koban fall short.
  EXPECT_EQ(Quantity(), "3");
  EXPECT_EQ(Line(), "<color=red>コバンが足りません</color>\n値段：300コバン");
  EXPECT_TRUE(IsShort());
  Press("Plus");
  EXPECT_EQ(Quantity(), "3");
  // From 3, two presses reach 1 and the third must change nothing.
  Press("Minus");
  Press("Minus");
  Press("Minus");
  EXPECT_EQ(Quantity(), "1");
  Press("Plus");
  Press("Plus");
  EXPECT_EQ(Quantity(), "3");
  EXPECT_TRUE(IsShort());

  Press("Close");
  OpenPopUp(1);
  Press("Max");
  // 250 / 5 is exactly 50, so no unit beyond the purse is added here.
  EXPECT_EQ(Quantity(), "50");
  Press("Close");
  OpenPopUp(2);
  Press("Max");
  // A free item is held only by the upper limit of 99.
  EXPECT_EQ(Quantity(), "99");
  Press("Plus");
  EXPECT_EQ(Quantity(), "99");
  EXPECT_EQ(Line(), "購入しますか？\n値段：0コバン");
}

TEST_F(ItemShopTest, TheEffectIsNamedAfterTheLastValueThatItRestores) {
  struct Case {
    const char* values;
    const char* effect;
  };
  // The order attack, defense, emotion decides, not the size: in the third case emotion 10 wins
  // over defense 30. A ware with none of the three counts as strengthening material.
  const Case cases[] = {{R"("attack":5)", "HP回復"},
                        {R"("attack":5,"defense":30)", "体力回復"},
                        {R"("defense":30,"emotion":10)", "気合回復"},
                        {R"("level":1)", "強化素材"}};
  std::string heal;
  for (int i = 0; i < std::ssize(cases); ++i) heal += (i ? "," : "") + Ware(i + 1, 10, cases[i].values);
  Open(Goods(heal, {}, 300));
  for (int i = 0; i < std::ssize(cases); ++i) {
    OpenPopUp(i);
    EXPECT_EQ(engine::FindObject("ItemBuyPopUp")->Get<ISBuyPopUp>()->itemEffect->GetText(), cases[i].effect)
        << cases[i].values;
    Press("Close");
  }
}

TEST_F(ItemShopTest, ABundleIsBoughtByItsSetAndTheMaterialsLeadToStrengthening) {
  Open(Goods(Ware(4001, 45, R"("repair_set_id":7,"repair_set_name":"五個入り")"), Ware(4005, 30), 300));
  OpenPopUp(0);
  EXPECT_EQ(Shown("ItemBuyPopUp/Panel/Item/About/Name"), "五個入り");
  Press("Plus");
  Press("購入する");
  // A bundle sends its set id next to the item id, and the amount counts sets. Two at 45 cost 90,
  // hence the 210 koban in the reply.
  EXPECT_THAT(shop_test::FieldsOf(phone.http.Last("/api/item-shop/buy")),
              testing::ElementsAre("item_id=4001", "repair_set_id=7", "amount=2"));
  phone.http.Waiting("/api/item-shop/buy").Reply(Goods(Ware(4001, 45), Ware(4005, 30), 210));
  Step(2);
  EXPECT_TRUE(shop_test::IsShown("ItemUsePopUp"));
  Press("Close");

  Tap("素材");
  Step(2);
  OpenPopUp(0);
  Press("購入する");
  // A ware without a set still sends the field, as 0. Its price of 30 takes the purse from 210 to
  // 180.
  EXPECT_THAT(shop_test::FieldsOf(phone.http.Last("/api/item-shop/buy")),
              testing::ElementsAre("item_id=4005", "repair_set_id=0", "amount=1"));
  phone.http.Waiting("/api/item-shop/buy").Reply(Goods(Ware(4001, 45), Ware(4005, 30), 180));
  Step(2);
  Tap("使いに行く");
  StepUntilScene("Main");
  EXPECT_EQ(ShellLink::LoadPage(), "/item-tune/");
}

TEST_F(ItemShopTest, AnItemWithoutAWholePriceIsNotOffered) {
  log.ExpectError("no whole price");
  // Searching with the quotes finds the price, since the ids are written without them; 4 is the
  // length of "10" with both quotes.
  Open(Goods(Ware(1, 10).replace(Ware(1, 10).find("\"10\""), 4, "\"a\""), {}, 300));
  OpenPopUp(0);
  EXPECT_FALSE(shop_test::IsShown("ItemBuyPopUp"));
}

TEST_F(ItemShopTest, AnItemWithoutAPictureShowsNoneRatherThanTheOneBefore) {
  std::string bare = Ware(2, 10);
  // 26 is the length of the address, so the image field stays in place with nothing in it.
  bare.replace(bare.find("http://pictures.test/2.png"), 26, "");
  Open(Goods(Ware(1, 10) + "," + bare, {}, 300));
  // The ware with a picture is opened first, so that the shared window has a sprite to lose.
  OpenPopUp(0);
  Press("Close");
  OpenPopUp(1);
  const auto popUp = engine::FindObject("ItemBuyPopUp")->Get<ISBuyPopUp>();
  EXPECT_FALSE(popUp->itemToBuy->sprite);
  EXPECT_FALSE(Cell(1)->equipButton->sprite);
}

TEST_F(ItemShopTest, ARefusedPurchaseKeepsTheKoban) {
  Open(Goods(Ware(1, 100), {}, 250));
  OpenPopUp(0);
  Press("購入する");
  phone.http.Waiting("/api/item-shop/buy").Reply(support::ApiRefusal("402", "コバンが足りません。"));
  StepUntilSeen("コバンが足りません。");
  EXPECT_FALSE(shop_test::IsShown("ItemUsePopUp"));
  // Had the price of 100 been taken in spite of the refusal, 150 would be left.
  EXPECT_EQ(engine::FindObject("GearScreen")->Get<ItemsShopUIManager>()->GetPlayerKoban(), 250);
}

// No value is written under a ware, so its picture stands in the middle of the whole cell.
TEST_F(ItemShopTest, AWaresPictureTakesItsWholeCell) {
  Open(Goods(Wares(1, 10), "", 300));
  const Rect cell = engine::ScreenRectOf(Cell(0)->Object());
  const Rect picture = engine::ScreenRectOf(Cell(0)->equipButton->Object());
  // The centres may differ by one unit, and the height check keeps a small but centred picture
  // from passing.
  EXPECT_NEAR(picture.Center().y, cell.Center().y, 1);
  EXPECT_GT(picture.height, 0.9f * cell.height);
}

}  // namespace
