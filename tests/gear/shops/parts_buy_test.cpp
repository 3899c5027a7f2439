/*
 * Plays the buying scene against scripted server replies and checks the bar, the marks on the
 * cells and the form fields sent. Open hands over the list and the purse in one reply, a tap on a
 * cell sends a try request, and AnswerTry replies to it. A purchase is a further request, and its
 * reply is a whole new list with a new purse.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "gear/common/out_game_icon_pool.h"
#include "gear/common/paged_list.h"
#include "gear/shops/parts_shop_buy_controller.h"
#include "gear/shops/pb_part_select_button.h"
#include "shop_test_support.h"

namespace {

using shop_test::Item;
using shop_test::Money;
using shop_test::Shown;

// `weapons` and `sets` are JSON items joined by commas. The default purse of 50 zeni and 10 koban
// decides which prices below can be paid.
std::string Shop(std::string weapons, std::string sets = {}, float zeni = 50, float koban = 10) {
  return support::ApiSuccess(
      fmt::format(R"("items":{{"weapon":[{}],"armor":[],"dress":[],"set":[{}],"makeup":[],"background":[]}},)"
                  R"("favor":{{"avatar_url":"http://pictures.test/own.png","bg_url":"","frame_url":""}})",
                  weapons, sets),
      Money(zeni, koban));
}

const std::string kTried = support::ApiSuccess(
    R"("result":{"status":{"cost":8,"attack":120},"avatar_url":"http://pictures.test/tried.png","bg_url":"","frame_url":""})");

class PartsBuyTest : public shop_test::ShopTest {
 protected:
  PartsBuyTest() : ShopTest("PartsBuy", "/api/equipment-shop") {}

  static Ref<PBPartSelectButton> Cell(int index) { return CellAt<PBPartSelectButton>(index); }
  Ref<PartsShopBuyController> Bar() const { return engine::FindObject("BuyBar")->Get<PartsShopBuyController>(); }
  void TapCell(int index) {
    Tap(Cell(index)->sortConditionDisplay->GetText());
    Step(2);
  }
  // Needs a try still waiting, so a tap that chose a part comes first. A set is tried at another
  // path and is answered in its own test.
  void AnswerTry() {
    phone.http.Waiting("/api/equipment-shop/try").Reply(kTried);
    Step(2);
  }
};

TEST_F(PartsBuyTest, ATapTriesThePartOnAndASecondTapPutsItBack) {
  Open(Shop(Item(101, "30", "0") + "," + Item(102, "40", "0", R"("default_color_id":"3")")));
  TapCell(0);
  // Without a `default_color_id` a part is tried in color 9; the second part brings its own 3.
  EXPECT_THAT(shop_test::FieldsOf(phone.http.Last("/api/equipment-shop/try")),
              testing::ElementsAre("color_id=9", "item_id=101"));
  AnswerTry();
  EXPECT_TRUE(Cell(0)->pressed->Object().IsActiveInScene());
  EXPECT_EQ(Shown("BuyBar/Name"), "品101");
  EXPECT_EQ(Shown("BuyBar/Prices/Zeni/Price"), "ゼニ: 30");
  EXPECT_EQ(Shown("NameBar/ItemName"), "品101");

  TapCell(1);
  EXPECT_EQ(phone.http.Last("/api/equipment-shop/try").Field("color_id"), "3");
  AnswerTry();
  EXPECT_FALSE(Cell(0)->pressed->Object().IsActiveInScene());

  // The part is on already, so this tap takes it off without a request, and the count stays at 2.
  TapCell(1);
  EXPECT_EQ(phone.http.Count("/api/equipment-shop/try"), 2);
  EXPECT_FALSE(Cell(1)->pressed->Object().IsActiveInScene());
  EXPECT_EQ(Shown("BuyBar/Prices/Zeni/Price"), "ゼニ: 0");
  EXPECT_EQ(Shown("BuyBar/Name"), "");
}

TEST_F(PartsBuyTest, ARefilledPageMarksOnlyThePartThatTheBarHolds) {
  Open(Shop(Item(101, "30", "0") + "," + Item(102, "40", "0")));
  TapCell(0);
  AnswerTry();
  // The armor list is empty here. Going there and back refills the cells, and the mark must be
  // found again from the part in the bar.
  Tap("防具");
  Step(2);
  Tap("武器");
  Step(2);
  EXPECT_TRUE(Cell(0)->isTrialArmorSelected && Cell(0)->pressed->Object().IsActiveInScene());
  EXPECT_FALSE(Cell(1)->isTrialArmorSelected);

  TapCell(1);
  EXPECT_EQ(phone.http.Last("/api/equipment-shop/try").Field("item_id"), "102");
  EXPECT_EQ(Bar()->buyingItem->item_id_str, "102");
}

TEST_F(PartsBuyTest, TheBuyButtonIsRefusedOnlyWhenEveryCurrencyOfThePartIsShort) {
  struct Case {
    const char* zeni;
    const char* koban;
    bool isRefused;
    const char* zeniText;
  };
  // The purse is 50 zeni and 3 koban. A price of 0 means that the currency is not on offer, not
  // that the part is free: 0 zeni and 5 koban is refused, since 5 is more than 3. At 100 zeni and
  // 2 koban the zeni price turns red, yet the button works because the koban suffice.
  const Case cases[] = {{"100", "5", true, "<color=red>ゼニ: 100</color>"},
                        {"0", "5", true, "ゼニ: 0"},
                        {"0", "3", false, "ゼニ: 0"},
                        {"40", "5", false, "ゼニ: 40"},
                        {"100", "0", true, "<color=red>ゼニ: 100</color>"},
                        {"100", "2", false, "<color=red>ゼニ: 100</color>"}};
  std::string items;
  for (int i = 0; i < std::ssize(cases); ++i) {
    items += (i ? "," : "") + Item(101 + i, cases[i].zeni, cases[i].koban);
  }
  Open(Shop(items, {}, 50, 3));
  for (int i = 0; i < std::ssize(cases); ++i) {
    TapCell(i);
    AnswerTry();
    EXPECT_EQ(!Bar()->sell->IsEnabled(), cases[i].isRefused)
        << cases[i].zeni << " zeni, " << cases[i].koban << " koban";
    EXPECT_EQ(Bar()->buyPriceZeni->GetText(), cases[i].zeniText);
  }
}

TEST_F(PartsBuyTest, ThePurchaseSendsTheCurrencyThatThePopUpOffered) {
  Open(Shop(Item(101, "100", "5", R"("rarity":"2")")));
  TapCell(0);
  AnswerTry();
  Tap("購入");
  Step();
  EXPECT_FALSE(engine::FindObject("BuyPopUp/Panel/Buttons/BuyWithBoth/Zeni")->Get<Button>()->IsInteractable());
  EXPECT_TRUE(shop_test::IsShown("BuyWithBoth/Zeni/Short"));
  EXPECT_FALSE(shop_test::IsShown("BuyWithBoth/Koban/Short"));
  EXPECT_EQ(engine::FindObject("BuyPopUp/Panel/Message/Text")->Get<Text>()->GetText(),
            "購入しますか？\n<color=red>品101</color>\n値段: 100ゼニ\nまたは\n値段: 5コバン");
  Tap("コバンで購入");
  Step();
  EXPECT_THAT(shop_test::FieldsOf(phone.http.Last("/api/equipment-shop/buy")),
              testing::ElementsAre("item_id=101", "amount=1", "type=koban"));

  // The 5 koban in this purse are the 10 from before less the price. The new list also clears the
  // choice, hence a koban price of 0 in the bar and no mark on the cell.
  phone.http.Waiting("/api/equipment-shop/buy").Reply(Shop(Item(101, "100", "5"), {}, 50, 5));
  Step(2);
  EXPECT_TRUE(shop_test::IsShown("BuySuccessPopUp"));
  EXPECT_EQ(Shown("BuyBar/Prices/Koban/Price"), "コバン: 0");
  EXPECT_FALSE(Cell(0)->pressed->Object().IsActiveInScene());
}

TEST_F(PartsBuyTest, ASetIsTriedAndBoughtByItsSetAlone) {
  // The set also has item id 201, and ElementsAre would fail if either request carried it.
  Open(Shop({}, Item(201, "500", "0", R"("item_set_id":"S1","item_set_name":"足軽の一揃え")"), 800, 0));
  Tap("一式");
  Step(2);
  TapCell(0);
  EXPECT_THAT(shop_test::FieldsOf(phone.http.Last("/api/equipment-shop/try-set")),
              testing::ElementsAre("item_set_id=S1"));
  phone.http.Waiting("/api/equipment-shop/try-set").Reply(kTried);
  Step(2);
  EXPECT_EQ(Shown("BuyBar/Name"), "足軽の一揃え");

  Tap("購入");
  Step();
  Tap("ゼニで購入");
  Step();
  EXPECT_THAT(shop_test::FieldsOf(phone.http.Last("/api/equipment-shop/buy")),
              testing::ElementsAre("item_set_id=S1", "amount=1", "type=gold"));
}

TEST_F(PartsBuyTest, ACardShowsTheJobOfItsSkillAndNoneWithoutOne) {
  // Each card's own job is 1, so an icon taken from the card instead of its skill would show in
  // the first two cells. `skills` has to bring its leading comma, unlike `more` in Item.
  const auto card = [](int id, std::string_view skills) {
    return fmt::format(
        R"({{"item_id_str":"{0}","item_name":"札{0}","image":"http://pictures.test/{0}.png","parts_kind":"2010",)"
        R"("job_id":"1","rarity":"0","price":"10","mobacoin":"0"{1}}})",
        id, skills);
  };
  Open(Shop(card(301, "") + "," + card(302, R"(,"card_skills":{"name":"連撃"})") + "," +
            card(303, R"(,"card_skills":{"name":"連撃","job_id":"2"})")));
  EXPECT_FALSE(Cell(0)->jobIcon->Object().IsActiveInScene());
  EXPECT_FALSE(Cell(1)->jobIcon->Object().IsActiveInScene());
  ASSERT_TRUE(Cell(2)->jobIcon->Object().IsActiveInScene());
  EXPECT_EQ(Cell(2)->jobIcon->sprite.name, OutGameIconPool::Instance()->GetEquipmentJobIconSprite(2).name);
}

TEST_F(PartsBuyTest, APartWithoutAWholePriceIsNeitherChosenNorTried) {
  // The purse of 10 koban would cover the koban price of 5, but the empty zeni price alone keeps
  // the part from being chosen.
  log.ExpectError("no whole price");
  Open(Shop(Item(101, "", "5")));
  TapCell(0);
  EXPECT_EQ(phone.http.Count("/api/equipment-shop/try"), 0);
  EXPECT_FALSE(Cell(0)->pressed->Object().IsActiveInScene());
  EXPECT_FALSE(Bar()->buyingItem);
}

TEST_F(PartsBuyTest, ARefusedPurchaseLeavesTheShopAsItWas) {
  Open(Shop(Item(101, "30", "0")));
  TapCell(0);
  AnswerTry();
  Tap("購入");
  Step();
  Tap("ゼニで購入");
  phone.http.Waiting("/api/equipment-shop/buy").Reply(support::ApiRefusal("402", "ゼニが足りません。"));
  StepUntilSeen("ゼニが足りません。");
  EXPECT_EQ(Bar()->buyingItem->item_id_str, "101");
  EXPECT_EQ(Bar()->playerZeni, 50);
  EXPECT_FALSE(shop_test::IsShown("BuySuccessPopUp"));
}

TEST_F(PartsBuyTest, TheNameBarSaysWhatToDoUntilAPartIsTriedOnAndThenOnlyNamesIt) {
  Open(Shop(Item(101, "30", "0")));
  // IsShown is also false for a path that finds nothing. Here each of the two objects is seen once
  // as shown, so a wrong path cannot pass unnoticed.
  const auto bar = [] { return std::pair(shop_test::IsShown("NameBar/Hint"), shop_test::IsShown("NameBar/ItemName")); };
  EXPECT_EQ(bar(), std::pair(true, false));
  TapCell(0);
  AnswerTry();
  EXPECT_EQ(bar(), std::pair(false, true));
}

}  // namespace
