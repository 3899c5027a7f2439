/*
 * Checks the small display parts of the gear screens one at a time: the sprite cache, the cost and
 * status texts, the layered avatar picture, the paged list and its cells. Each test builds its
 * part on a bare canvas, feeds it values or picture addresses, and reads back texts, colours and
 * which objects are live. Pictures come only when a test calls Arrive, so the state between a
 * request and its reply can be looked at.
 */
#include "gear/common/avatar_display_controller.h"
#include "gear/common/cost_display_controller.h"
#include "gear/common/layout/gear_screen.h"
#include "gear/common/status_displays.h"
#include "gear/common/url_sprite_cache.h"
#include "support/engine_test.h"

namespace {

using NetworkData::WebItem;

class GearDisplayTest : public EngineTest {
 protected:
  GearDisplayTest() { gear::RegisterOutGameIconPool(); }

  void Arrive(std::string_view path) {
    // Waiting finds the request by its path, so replies can be given in any order; the three
    // frames let the picture reach the display before the checks.
    phone.http.Waiting(path).Reply(support::SolidPng(640, 530));
    Step(3);
  }

  Ui canvas = Ui(SceneObject::Create("Scene")).Canvas("Canvas");
};

TEST_F(GearDisplayTest, AFullSpriteCacheReplacesItsNewestPicture) {
  UrlSpriteCache cache;
  for (int i = 1; i <= 10; ++i) {
    cache.SetSprite(std::to_string(i), {.name = std::to_string(i)});
    // Pictures 9 and 10 are stored within one frame, and 10 must still displace 9. With room for
    // eight, 9 takes the place of 8 and then 10 that of 9, while 1 to 7 stay.
    if (i != 9) Step();
  }
  for (const char* url : {"1", "7", "10"}) EXPECT_EQ(cache.GetSprite(url).name, url);
  for (const char* url : {"8", "9"}) EXPECT_FALSE(cache.HasSprite(url));
}

TEST_F(GearDisplayTest, CostsArePaddedOnlyWhenTheyAreRememberedAndAnEmptyCardCostIsNone) {
  const auto cost = gear::BuildCostDisplay(canvas);
  cost->setCost({.cost = 12, .max_cost = 30, .cost_card = 3, .max_cost_card = 10});
  // Leaves the text alone: it still reads 12/30 afterwards.
  cost->SetCost(7);
  EXPECT_EQ(cost->equipmentCost->GetText(), "12/30");
  cost->SetCosts(NetworkData::PlayerStatus{.cost = 7});
  // SetCosts pads the cost to six characters, here five spaces and the 7. The limit of 30 comes
  // from the earlier setCost, since this status brings none.
  EXPECT_EQ(cost->equipmentCost->GetText(), "     7/30");
  EXPECT_EQ(cost->cardCost->GetText(), "     0/10");
}

TEST_F(GearDisplayTest, ACostPastItsLimitStandsOutInRedUntilItIsWithinAgain) {
  const auto cost = gear::BuildCostDisplay(canvas);
  // The usual colour is read from the built text, not written as a constant, so the test holds for
  // any colour but red.
  const Color usual = cost->equipmentCost->color;
  ASSERT_NE(usual, colors::kRed);
  cost->setCost({.cost = 19, .max_cost = 12, .cost_card = 10, .max_cost_card = 10});
  EXPECT_EQ(cost->equipmentCost->GetText(), "19/12");
  EXPECT_EQ(cost->equipmentCost->color, colors::kRed);
  EXPECT_EQ(cost->cardCost->color, usual) << "a cost at its limit is within it";
  cost->setCost({.cost = 10, .max_cost = 30, .cost_card = 11, .max_cost_card = 10});
  EXPECT_EQ(cost->equipmentCost->color, usual);
  EXPECT_EQ(cost->cardCost->color, colors::kRed);
  // Here the card cost comes as text: "2" is compared as a number with the limit of 10 kept from
  // the call before.
  cost->SetCosts(NetworkData::PlayerStatus{.cost = 31, .cost_card = "2"});
  EXPECT_EQ(cost->equipmentCost->GetText(), "    31/30");
  EXPECT_EQ(cost->equipmentCost->color, colors::kRed);
  EXPECT_EQ(cost->cardCost->color, usual);
}

TEST_F(GearDisplayTest, ATrialIsMeasuredFromThePlayersOwnTotals) {
  const auto status = gear::BuildStatusDisplay(canvas, {});
  const auto read = [](const Ref<StatusDisplay>& row) {
    return fmt::format("{} {} {}", row->defaultWeaponStatus->GetText(), row->currentWeaponStatus->GetText(),
                       row->differenceWeaponStatus->GetText());
  };
  status->SetStatus({.attack = 50, .defense = 40});
  // A first trial of 99 is there to be forgotten. The second shows +0 because it is measured from
  // the player's 50; measured from the trial before, it would show -49.
  status->SetUserTryStatus(NetworkData::PartsBuyStatus{.attack = 99}, WebItem{});
  status->SetUserTryStatus(NetworkData::PartsBuyStatus{.attack = 50, .defense = 37}, WebItem{.attack = 12});
  EXPECT_EQ(read(status->atkObj), "50 (12) <color=yellow>+0</color>");
  // 37 against the player's own 40 gives -3, without the yellow that a difference of zero or more
  // gets in a trial.
  EXPECT_EQ(read(status->defObj), "37 (0) -3");

  // With an item_set_id the bracket shows the trial's total, 80, and the first column keeps what
  // it had, 50 and 37.
  status->SetUserTryStatus(NetworkData::PartsBuyStatus{.attack = 80}, WebItem{.item_set_id = "1"});
  status->SetDiffStatus({.defense = 2});
  EXPECT_EQ(read(status->atkObj), "50 (80) 0");
  // The only part given sits at 31, not at the asked 30, so the defence row must stay as it was.
  status->SetCurrentStatus(30, {Equipment::Equip{.position_id = 31, .break_dp = 9}});
  EXPECT_EQ(read(status->defObj), "37 (0) <color=yellow>+2</color>");
}

TEST_F(GearDisplayTest, TheOldLookStaysUntilTheLatestPictureHasArrived) {
  const auto display = Template<AvatarDisplayController>(gear::BuildAvatarDisplay).Instantiate(canvas);
  const auto& layer = display->avatar;
  display->ChangeAvatar("http://host/own");
  Arrive("/own");
  const Sprite own = layer.display->sprite;

  display->ChangeAvatar("http://host/first");
  display->ChangeAvatar("http://host/second");
  // The reply to the first address comes after the second was asked for, so it must not be shown:
  // the own picture stays on the opaque mask until the second arrives.
  Arrive("/first");
  EXPECT_TRUE(layer.loading->IsLive() && layer.cover->IsLive() && !layer.display->IsLive());
  EXPECT_TRUE(layer.mask->sprite == own && layer.mask->color.a == 1);

  Arrive("/second");
  EXPECT_TRUE(layer.display->IsLive() && layer.display->sprite != own && layer.display->sprite.texture->IsFilled());
  EXPECT_TRUE(!layer.loading->IsLive() && layer.mask->color.a == 0);

  // It is on the device now, and costs no frame.
  display->ChangeAvatar("http://host/own");
  EXPECT_TRUE(layer.display->IsLive());
}

TEST_F(GearDisplayTest, NoFrameOverrulesOneThatIsStillLoading) {
  const auto display = Template<AvatarDisplayController>(gear::BuildAvatarDisplay).Instantiate(canvas);
  display->ChangeFrame("http://host/frame");
  // An empty address means no frame. The picture asked for before it still arrives, and neither
  // that reply nor ShowFrame may bring it back.
  display->ChangeFrame("");
  Arrive("/frame");
  display->ShowFrame();
  EXPECT_FALSE(display->frame.display->IsLive() || display->frame.loading->IsLive());
}

TEST_F(GearDisplayTest, AListTurnsItsPagesAndStopsAtBothEnds) {
  const auto list = gear::BuildPagedList(canvas, [](Ui grid) { return gear::BuildListCell(grid); });
  list->fillCell = [](ListCell& cell, const Shared<WebItem>& item, int) { cell.ShowValue(item->item_name); };
  gear::WebItems items;
  for (int i = 1; i <= 9; ++i) items.push_back(WebItem{.item_name = fmt::format("品{}", i)});
  list->InitDisplay(items);
  Step();
  Tap("Previous");
  // Eight cells fill a page, so nine items make two pages. Previous on page one and the second
  // Next on page two each log an Overflow and leave the page as it is.
  EXPECT_TRUE(Sees("1/2") && Sees("品8"));
  Tap("Next");
  Tap("Next");
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("品9", "2/2"));
  EXPECT_EQ(log.Count("Overflow"), 2);

  list->pagesOfEmptyList = 1;
  list->InitDisplay({});
  Tap("Next");
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("1/1"));
}

TEST_F(GearDisplayTest, ACellNeverKeepsTheJobOfTheItemBefore) {
  log.ExpectError("Error displaying weapon job, value received: x");
  const auto cell = gear::BuildListCell(canvas);
  for (const OptionalText& job : {OptionalText(), OptionalText("x"), OptionalText("77")}) {
    // Shows a known job first, so the icon is live before each absent, unreadable or unknown job
    // has to hide it.
    cell->ShowJob(1000);
    ASSERT_TRUE(cell->jobIcon->IsLive());
    cell->ShowJob(job);
    EXPECT_FALSE(cell->jobIcon->IsLive()) << job.OrEmpty();
  }
}

}  // namespace
