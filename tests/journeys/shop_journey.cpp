/*
 * Walks a returning player through the parts shop, the selling counter and the item shop in the
 * running game, and checks each deal on the screen and, where money moves, in the server's
 * account. A test goes in through Enter, picks a cell with the shop_lists helpers by the item it
 * is armed with, and taps it by its place on the screen. Balances are read before a deal and
 * compared once its completion text shows, so no test relies on fixed prices or sums.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "foundation/core/scene_names.h"
#include "gear/common/paged_list.h"
#include "gear/shops/is_parts_select_button.h"
#include "gear/shops/parts_shop_sell_controller.h"
#include "gear/shops/parts_shop_ui_manager.h"
#include "gear/shops/pb_part_select_button.h"
#include "gear/shops/ps_part_select_button.h"
#include "gear/shops/sell_info.h"
#include "shop_lists.h"
#include "support/journey/journey.h"
#include "support/screen.h"

namespace {

// A returning player walks from my page to the shopping street, and into the shops.
class ShopJourney : public journey::Journey {
 protected:
  // Starts from a fresh launch. The page must come to rest before the door is tapped, and the
  // scene before the test reads its cells.
  void Enter(std::string_view door, std::string_view scene) {
    LaunchToMain();
    Tap("#go-shop");
    WaitFor("武具屋");
    WaitForQuiet();
    Tap(door);
    WaitForScene(scene);
    WaitForQuiet();
  }

  // The cells of a list are tapped by position, because a name or text could fit several of them.
  // The point is worked out at the moment of the call, so the control has to be on show and at
  // rest.
  void TapControl(const SceneObject& control) {
    const engine::Vec2 point = support::ScreenPointOf(control);
    Tap(platform::Vec2{point.x, point.y});
  }

  // The object must exist and carry a Text; IsShown below is the one that copes with a missing
  // object.
  static std::string TextOf(std::string_view path) {
    return engine::FindObject(path)->Get<engine::Text>()->PlainText();
  }
  static bool IsShown(std::string_view path) {
    const auto object = engine::FindObject(path);
    return object && object->IsActiveInScene();
  }
  // The journey's player is the server's only one.
  int Account(std::string_view field) { return Server().Get("accounts").at(0).at(field); }
};

TEST_F(ShopJourney, APartIsTriedOnAndPutBack) {
  Enter("#parts-buy", "PartsBuy");
  Shot("shop-parts-buy");
  // Taken before the first tap, as the mark against which both the trying on and the putting back
  // are measured.
  const auto own = engine::FindObject("AvatarDisplay/Avatar")->Get<engine::Image>()->sprite.name;
  const auto blade = shop_lists::CellAt<PBPartSelectButton>(1);
  TapControl(blade->Object());
  WaitForQuiet();
  Frames(2);
  EXPECT_TRUE(blade->pressed->Object().IsActiveInScene());
  EXPECT_EQ(TextOf("BuyBar/Name"), blade->armedPart->item_name);
  EXPECT_EQ(TextOf("BuyBar/Prices/Zeni/Price"), "ゼニ: " + blade->armedPart->price);
  EXPECT_NE(engine::FindObject("AvatarDisplay/Avatar")->Get<engine::Image>()->sprite.name, own);
  Shot("shop-parts-buy-tried");

  // The second tap on the same cell undoes the first: the pressed mark goes, the bar's price
  // returns to 0 and the avatar gets its first sprite back.
  TapControl(blade->Object());
  WaitForQuiet();
  Frames(2);
  EXPECT_FALSE(blade->pressed->Object().IsActiveInScene());
  EXPECT_EQ(TextOf("BuyBar/Prices/Zeni/Price"), "ゼニ: 0");
  EXPECT_EQ(engine::FindObject("AvatarDisplay/Avatar")->Get<engine::Image>()->sprite.name, own);
}

TEST_F(ShopJourney, APartTooDearInZeniIsPaidInKoban) {
  Enter("#parts-buy", "PartsBuy");
  const int koban = Account("koban");
  const int zeni = Account("zeni");
  Tap("防具");
  Frames(2);
  // Chosen against the balance: dearer than the zeni in hand, yet with a price in koban, which the
  // item holds as mobacoin. With 500 zeni, an item at 800 zeni and 30 koban passes and one at 400
  // zeni does not. FirstCell also turns to the page that shows it.
  const auto helmet = shop_lists::FirstCell<PBPartSelectButton>(*this, [zeni](const NetworkData::WebItem& item) {
    return std::stoi(item.price) > zeni && std::stoi(item.mobacoin) > 0;
  });
  const int price = std::stoi(helmet->armedPart->mobacoin);
  TapControl(helmet->Object());
  WaitForQuiet();
  Tap("購入");
  WaitFor("購入確認");
  EXPECT_FALSE(engine::FindObject("BuyWithBoth/Zeni")->Get<engine::Button>()->IsInteractable());
  EXPECT_TRUE(IsShown("BuyWithBoth/Zeni/Short"));
  Shot("shop-parts-buy-confirm");
  Tap("コバンで購入");
  WaitFor("購入完了");
  WaitForQuiet();
  EXPECT_EQ(Account("koban"), koban - price);
  // Paying in one currency must leave the other alone.
  EXPECT_EQ(Account("zeni"), zeni);
  EXPECT_EQ(TextOf("Header/Koban/Amount"), fmt::format("{}", koban - price));
  Shot("shop-parts-buy-success");
  // The way on to the equipment is walked only where that scene is registered.
  if (engine::Scenes().Has("Equipment")) {
    Tap("装備へ");
    WaitForScene("Equipment");
  }
}

TEST_F(ShopJourney, MarksSurvivePagesAndTabsAndTheSaleTakesTheBasket) {
  Enter("#parts-sell", "PartsShop");
  Shot("shop-parts-sell");
  // A locked part would make the sale ask for consent first, which is the next test's matter.
  const auto isFree = [](const NetworkData::WebItem& item) { return item.lock_status != "lock"; };
  std::vector<std::string> sold;
  // The id is noted before the tap, in the order of marking, so sold[0] is the part from the tab
  // that the shop opens on.
  const auto mark = [&](const Ref<PSPartSelectButton>& cell) {
    sold.push_back(cell->armedPart->owned_item_id_str);
    TapControl(cell->Object());
    Frames(2);
  };
  mark(shop_lists::FirstCell<PSPartSelectButton>(*this, isFree));
  Tap("Next");
  Frames(2);
  mark(shop_lists::FirstCell<PSPartSelectButton>(*this, isFree));
  Tap("札");
  Frames(3);
  mark(shop_lists::FirstCell<PSPartSelectButton>(*this, isFree));
  // Back to the first tab. The search goes by id because the cell that shows the part now need not
  // be the one that was tapped; its pressed mark has to follow the basket.
  Tap("武器");
  Frames(3);
  WaitForQuiet();
  EXPECT_TRUE(shop_lists::FirstCell<PSPartSelectButton>(
                  *this, [&](const auto& item) { return item.owned_item_id_str == sold[0]; })
                  ->pressed->Object()
                  .IsActiveInScene());
  EXPECT_EQ(TextOf("BasketBar/Count/Text"), "3/15");
  // Kept now, since the sale empties the basket.
  const auto sum = TextOf("BasketBar/Sum/Text");
  Shot("shop-parts-sell-basket");

  const int zeni = Account("zeni");
  Tap("売却");
  WaitFor("売却確認");
  Shot("shop-parts-sell-confirm");
  Tap("売却する");
  WaitFor("売却完了しました");
  WaitForQuiet();
  // Drops all up to the first space, so "A 1200" gives "1200ゼニ". Without a space, find gives npos,
  // npos + 1 wraps to 0 and the whole text is used.
  EXPECT_TRUE(Sees(sum.substr(sum.find(' ') + 1) + "ゼニ"));
  EXPECT_GT(Account("zeni"), zeni);
  Shot("shop-parts-sell-success");
  // The latest sale request in the server's log; its ids travel together in one string field.
  const auto reply = Server().Get("requests?path=/api/sell/sell").back();
  for (const auto& id : sold)
    EXPECT_NE(reply.at("fields").at("owned_item_ids").get<std::string>().find(id), std::string::npos);
  // What the screen lists now is what the player still owns.
  for (const auto& item : engine::FindComponent<PartsShopUIManager>()->inventory)
    EXPECT_THAT(sold, testing::Not(testing::Contains(item->owned_item_id_str)));
  EXPECT_EQ(TextOf("BasketBar/Count/Text"), "0/15");
}

TEST_F(ShopJourney, ALockedPartNeedsConsentBeforeItIsSold) {
  Enter("#parts-sell", "PartsShop");
  const auto locked =
      shop_lists::FirstCell<PSPartSelectButton>(*this, [](const auto& item) { return item.lock_status == "lock"; });
  TapControl(locked->Object());
  Frames(2);
  Tap("売却");
  WaitFor("鍵を掛けた装備が含まれています");
  const auto& buttons = engine::FindObject("SellPopUp")->Get<SellPopUp>()->sellButtons;
  for (const auto& button : buttons) {
    // Only the buttons on show are held to this; a hidden one may be in any state.
    if (button->Object().IsActiveInScene()) EXPECT_FALSE(button->IsUsable());
  }
  Shot("shop-parts-sell-locked");
  Tap("承知の上で売却する");
  Frames(2);
  EXPECT_TRUE(engine::FindObject("SellIndividually/Sell")->Get<engine::Button>()->IsUsable());
}

TEST_F(ShopJourney, AHealItemIsBoughtWithinTheKoban) {
  Enter("#item-shop", "ItemShop");
  Shot("shop-items");
  Tap("回復");
  Frames(2);
  const int koban = Account("koban");
  // The koban must not divide evenly by the price. With 100 koban at 30 each, three cost 90 and a
  // fourth makes 120: Max is expected to overshoot and a single Minus to bring it back within the
  // purse.
  const auto gourd = shop_lists::FirstCell<ISPartsSelectButton>(*this, [koban](const NetworkData::WebItem& item) {
    return item.repair_set_id == 0 && koban % std::stoi(item.mobacoin) != 0;
  });
  const int price = std::stoi(gourd->armedPart->mobacoin);
  TapControl(gourd->Object());
  WaitFor("道具の購入");
  Tap("Max");
  WaitFor("コバンが足りません");
  EXPECT_TRUE(IsShown("KobanBuyButtons/BuyKoban"));
  Shot("shop-items-short");
  Tap("Minus");
  WaitFor("購入しますか？");
  // Read from the panel, so that the sum below follows whatever quantity the shop settled on.
  const int quantity = std::stoi(TextOf("Quantity/Number/Text"));
  Shot("shop-items-confirm");
  Tap("購入する");
  WaitFor("購入完了");
  WaitForQuiet();
  EXPECT_EQ(Account("koban"), koban - quantity * price);
  Shot("shop-items-success");
  Tap("使いに行く");
  WaitForScene(scenes::kMain);
  // The scene is up before its web page has moved, so the address is polled.
  WaitUntil([this] { return Page("location.pathname").get<std::string>() == "/item"; }, "the item page");
}

TEST_F(ShopJourney, ARefusedPurchaseLeavesTheShopUsable) {
  Enter("#item-shop", "ItemShop");
  // The fault applies once, so the second purchase below goes through without clearing it.
  Server().Post(
      "faults",
      {{"path", "/api/item-shop/buy"}, {"mode", "refuse"}, {"message", "ただいま品切れです。"}, {"times", 1}});
  const int koban = Account("koban");
  TapControl(shop_lists::CellAt<ISPartsSelectButton>(0)->Object());
  WaitFor("道具の購入");
  Tap("購入する");
  WaitFor("ただいま品切れです。");
  Shot("shop-items-refused");
  EXPECT_EQ(Account("koban"), koban);
  Tap("Visible/Panel/Close");
  // The notice must be gone before the cell is tapped again.
  WaitForGone("ただいま品切れです。");
  TapControl(shop_lists::CellAt<ISPartsSelectButton>(0)->Object());
  WaitFor("道具の購入");
  Tap("購入する");
  WaitFor("購入完了");
  EXPECT_LT(Account("koban"), koban);
}

}  // namespace
