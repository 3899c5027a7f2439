/*
 * Plays the scene in which a player holds a button to move stones from a stock into a general's
 * chapter. Each test answers the scene's API requests by hand, so it decides whether a reply comes
 * before, during or after a hold. Moved stones show at once but count only when a request has sent
 * them and the server has replied; the tests follow the stock, the chapter's status and the number
 * of grant requests through that cycle. Later tests cover the list of generals, its portrait cache
 * and the ways out of the scene.
 */
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "foundation/core/shell_link.h"
#include "shell/generals/general_list.h"
#include "support/api_replies.h"
#include "support/game_test.h"

using namespace engine;

namespace {

// One general of a reply's list.
struct Entry {
  // The defaults describe an open chapter that still needs stones, so a test sets only the fields
  // it is about.
  int id = 1;
  float stones = 0;
  float need = 10;
  int showNumber = 1;
  bool isSelected = false;
  bool isLastMax = false;
};

// The id is repeated in the name, the picture's address and the chapter label, so a test can find
// a general by any of them. Doubled braces stand for single ones in the format text.
std::string EntryJson(const Entry& entry) {
  return fmt::format(
      R"({{"general_id":{},"general_name":"将{}","general_img":"http://pictures.test/g{}.png","show_number":{},)"
      R"("is_select":{},"stone_num":{},"need_stone":{},"series_number_name":"第{}章","title":"次の章","is_last_max":{}}})",
      entry.id, entry.id, entry.id, entry.showNumber, entry.isSelected, entry.stones, entry.need, entry.id,
      entry.isLastMax);
}

// A reply for general 1 selected, with another general 2 in the list.
std::string Reply(float stock, float stones, int need, bool isLastMax = false, int selected = 1) {
  // The given stones and need appear twice, in the entry of general 1 and in the scenario of the
  // selected general, whichever that is. General 2 always has 3 of 20 in the list.
  const std::string list = EntryJson({.id = 1,
                                      .stones = stones,
                                      .need = static_cast<float>(need),
                                      .isSelected = selected == 1,
                                      .isLastMax = isLastMax}) +
                           "," +
                           EntryJson({.id = 2, .stones = 3, .need = 20, .showNumber = 2, .isSelected = selected == 2});
  return support::ApiSuccess(fmt::format(
      R"("general":{{"general_name":"将{}","avatar_url":"","bg_url":"","frame_url":""}},"general_list":[{}],)"
      R"("scenario":{{"stone_num":{},"need_stone":{},"title":"邂逅","is_last_max":{}}},"stock_general_stone_num":{})",
      selected, list, stones, need, isLastMax, stock));
}

class GeneralsTest : public GameTest {
 protected:
  void SetUp() override {
    // Pictures are answered by themselves with an empty body, so only API requests wait for a
    // test. This has to stand before the launch, which may already ask for some.
    phone.http.Answer("*.png", "");
    Launch("General");
  }

  // Answers the oldest request to `path`, and plays until the panel takes holds again.
  support::Exchange& Answer(std::string_view path, std::string body) {
    auto& request = phone.http.Waiting(path);
    // The body is moved into the reply, and the wait afterwards covers the time in which the panel
    // still ignores holds.
    request.Reply(std::move(body));
    StepSeconds(1.2);
    return request;
  }

  static std::string Shown(std::string_view path) { return FindObject(path)->Get<engine::Text>()->PlainText(); }
  std::string Stock() const { return Shown("Stock/Count"); }
  std::string Status() const { return Shown("Chapter/Status"); }
  int Grants() const { return phone.http.Count("/api/general/stone-grant-execute"); }

  // The press's own frame counts.
  void Hold(int frames) {
    // One stone moves per frame and the press already counts as the first, hence one step fewer:
    // Hold(4) moves four stones.
    Press(PointOf("GrantButton"));
    Step(frames - 1);
  }
};

TEST_F(GeneralsTest, StonesMoveOnePerFrameWhileHeldAndTheReleaseSendsThem) {
  Answer("/api/general/", Reply(50, 0, 10));
  EXPECT_EQ(Stock(), "50");
  Hold(4);
  EXPECT_EQ(Stock(), "46");
  EXPECT_EQ(Status(), "4/10");
  // Releasing ends the hold, but the request goes out in the step that follows. The blocker then
  // covers the panel until the reply.
  Release();
  Step();
  ASSERT_EQ(Grants(), 1);
  EXPECT_EQ(phone.http.Last().Field("grant_stone_num"), "4");
  EXPECT_TRUE(FindObject("UiBlocker"));

  // With no stones left, a hold moves none, and the release still tells the server, as the screen always has.
  Answer("/api/general/stone-grant-execute", Reply(0, 4, 10));
  EXPECT_FALSE(FindObject("UiBlocker"));
  Hold(3);
  EXPECT_EQ(Status(), "4/10");
  Release();
  Step();
  EXPECT_EQ(phone.http.Last().Field("grant_stone_num"), "0");
}

TEST_F(GeneralsTest, TheStockRunningOutSendsAtOnceAndHoldingWaitsForTheReply) {
  Answer("/api/general/", Reply(3, 0, 10));
  // The third frame moves the last stone and sends the request while the finger is still down.
  // Neither the five further frames nor the release may send a second one.
  Hold(3);
  ASSERT_EQ(Grants(), 1);
  EXPECT_EQ(phone.http.Last().Field("grant_stone_num"), "3");
  Step(5);
  Release();
  Step();
  EXPECT_EQ(Grants(), 1);
  EXPECT_EQ(Stock(), "0");
}

// A full chapter sends what was moved, once, and moves nothing more: also when the server says more is in than needed.
TEST_F(GeneralsTest, AFullChapterSendsOnceAndTakesNoFurtherStone) {
  Answer("/api/general/", Reply(50, 8, 10));
  // Two of the six frames fill the chapter from 8 to 10, and the remaining four move nothing, so
  // the stock stops at 48.
  Hold(6);
  ASSERT_EQ(Grants(), 1);
  EXPECT_EQ(phone.http.Last().Field("grant_stone_num"), "2");
  EXPECT_EQ(Stock(), "48");
  Release();
  Step();
  EXPECT_EQ(Grants(), 1);

  // With 12 of 10 the chapter is over-full from the start: the hold sends a grant of 0 rather than
  // a negative number, and the stock stays as it was.
  Answer("/api/general/stone-grant-execute", Reply(48, 12, 10));
  Hold(3);
  ASSERT_EQ(Grants(), 2);
  EXPECT_EQ(phone.http.Last().Field("grant_stone_num"), "0");
  EXPECT_EQ(Stock(), "48");
  Release();
}

TEST_F(GeneralsTest, LettingGoOfAHoldThatFilledTheLastChapterSpendsNothingLater) {
  Answer("/api/general/", Reply(50, 9, 10));
  // The first frame fills the chapter and sends the grant. The reply arrives while the button is
  // still held, so the release comes after the request it belonged to has been settled.
  Hold(2);
  Answer("/api/general/stone-grant-execute", Reply(49, 10, 10, true));
  Release();
  Step();
  EXPECT_THAT(Shown("Chapter/Title"), testing::HasSubstr("全シナリオ完了"));

  // Another general, whose chapter is open.
  Tap("武将を選ぶ");
  Tap("第2章");
  Tap("この武将にする");
  Answer("/api/general/stone-grant-change", Reply(49, 3, 20, false, 2));
  // Ten frames in an open chapter with stones in stock would show a hold left over from before:
  // the stock would fall below 49 or a second grant would go out.
  Step(10);
  EXPECT_EQ(Stock(), "49");
  EXPECT_EQ(Grants(), 1);
}

TEST_F(GeneralsTest, ARefusedRequestUnlocksThePanelWithTheLastNumbersAndLeavesNoFieldBehind) {
  Answer("/api/general/", Reply(50, 0, 10));
  Hold(4);
  Release();
  Step();
  // The refusal brings back the numbers of the last successful reply, 50 and 0/10, and undoes the
  // four stones shown as moved.
  phone.http.Waiting("/api/general/stone-grant-execute").Reply(support::ApiRefusal("503", "受け付けておりません"));
  Step(3);
  EXPECT_TRUE(Sees("受け付けておりません"));
  EXPECT_FALSE(FindObject("UiBlocker"));
  EXPECT_EQ(Stock(), "50");
  EXPECT_EQ(Status(), "0/10");

  Tap("ErrorPopUp/Visible/Panel/Close");
  Hold(2);
  Release();
  Step();
  ASSERT_EQ(Grants(), 2);
  // The refused four are not carried over: the second hold sends 2, not 6.
  EXPECT_EQ(phone.http.Last().Field("grant_stone_num"), "2");
  phone.http.Waiting("/api/general/stone-grant-execute").Reply(support::ApiRefusal("503", "受け付けておりません"));
  Step(3);
  Tap("ErrorPopUp/Visible/Panel/Close");

  Tap("武将を選ぶ");
  Tap("第2章");
  Tap("この武将にする");
  Step();
  const auto& change = phone.http.Last("/api/general/stone-grant-change");
  EXPECT_EQ(change.Field("general_id"), "2");
  // Field throws for a name the request lacks, which proves that the stones of the earlier grant
  // are not sent along with the change of general.
  EXPECT_THROW(change.Field("grant_stone_num"), std::exception);
}

TEST_F(GeneralsTest, APreviewShowsAnotherGeneralButHoldingWaitsForTheChange) {
  Answer("/api/general/", Reply(50, 0, 10));
  Tap("武将を選ぶ");
  Tap("第2章");
  // The preview takes its name and numbers from the list entry and sends no request. Closing the
  // list goes back to the selected general.
  EXPECT_EQ(Shown("GeneralName"), "武将:将2");
  EXPECT_EQ(Status(), "3/20");
  Tap("閉じる");
  EXPECT_EQ(Shown("GeneralName"), "武将:将1");
  EXPECT_EQ(Status(), "0/10");
  Hold(3);
  Release();
  Step();
  EXPECT_EQ(Stock(), "47");

  Answer("/api/general/stone-grant-execute", Reply(47, 3, 10));
  Tap("武将を選ぶ");
  Tap("第2章");
  // The list is still open on general 2, which is only previewed. The stock stays at the server's
  // 47 and no second grant is sent.
  Hold(3);
  Release();
  Step();
  EXPECT_EQ(Stock(), "47");
  EXPECT_EQ(Grants(), 1);
}

TEST_F(GeneralsTest, TheListFollowsTheServersOrderAndShowsAnEmptyChapterAsEmpty) {
  std::string list;
  // Thirteen generals for twelve buttons: the one numbered last stays out.
  for (int i = 1; i <= 13; ++i) {
    // Show numbers run against the ids: general 13 has number 1 and general 1 has number 13, so
    // the selected general is the one that gets no button. Chapter 5 needs nothing and has
    // nothing, and must still be listed.
    const bool isEmpty = i == 5;
    list += (i > 1 ? "," : "") + EntryJson({.id = i,
                                            .stones = isEmpty ? 0.0f : 1.0f,
                                            .need = isEmpty ? 0.0f : 4.0f,
                                            .showNumber = 14 - i,
                                            .isSelected = i == 1});
  }
  Answer("/api/general/",
         support::ApiSuccess(fmt::format(R"("general":{{"general_name":"将1"}},"general_list":[{}],)"
                                         R"("scenario":{{"stone_num":0,"need_stone":0}},"stock_general_stone_num":5)",
                                         list)));
  EXPECT_EQ(Status(), "0/0");
  Tap("武将を選ぶ");
  EXPECT_FALSE(Sees("第1章"));
  EXPECT_TRUE(Sees("第5章"));
  const auto labels = VisibleTexts();
  // The position in the visible texts stands for the order on screen: chapter 13 has to come
  // before chapter 2.
  const auto at = [&labels](std::string_view label) { return std::ranges::find(labels, label) - labels.begin(); };
  EXPECT_LT(at("第13章"), at("第2章"));
}

// The twelve portraits of one fill arrive in one frame: the first seven stay, and the place of the newest goes round.
TEST_F(GeneralsTest, AFullPortraitCacheLetsTheLastOfOneFillMakeWay) {
  std::string list;
  for (int i = 1; i <= 12; ++i)
    list += (i > 1 ? "," : "") + EntryJson({.id = i, .showNumber = i, .isSelected = i == 1});
  Answer("/api/general/",
         support::ApiSuccess(fmt::format(R"("general":{{"general_name":"将1"}},"general_list":[{}],)"
                                         R"("scenario":{{"stone_num":0,"need_stone":10}},"stock_general_stone_num":5)",
                                         list)));
  Tap("武将を選ぶ");
  const auto generals = FindComponent<General::GeneralList>();
  const auto isHeld = [&generals](int id) {
    return generals->HasSprite(fmt::format("http://pictures.test/g{}.png", id));
  };
  // Eight pictures are kept. The eighth place goes to 8, then in turn to 9, 10, 11 and 12, each
  // pushing out the one before it, so only 12 is left there.
  for (int id : {1, 2, 3, 4, 5, 6, 7, 12}) EXPECT_TRUE(isHeld(id)) << id;
  for (int id : {8, 9, 10, 11}) EXPECT_FALSE(isHeld(id)) << id;
}

// Leaving the app lets go of the button; coming back shows the server's numbers and forgets the stones not sent.
TEST_F(GeneralsTest, LeavingTheAppDropsTheStonesNotSent) {
  Answer("/api/general/", Reply(50, 0, 10));
  Hold(3);
  Inject(platform::AppInput::Background);
  Step();
  Inject(platform::AppInput::Foreground);
  Step();
  EXPECT_EQ(Stock(), "50");
  EXPECT_EQ(Status(), "0/10");
  // The press was already dropped when the app went to the background, so this late release has
  // nothing to send.
  Release();
  Step(3);
  EXPECT_EQ(Grants(), 0);
  EXPECT_EQ(Stock(), "50");
}

TEST_F(GeneralsTest, BackLeavesForTheGeneralsPage) {
  Answer("/api/general/", Reply(50, 0, 10));
  Tap("戻る");
  StepUntilScene("Main");
  // The new scene needs time to create its view and open a page. Both lists are checked for
  // emptiness first, because Last and back need an element.
  StepUntil([this] { return !phone.webViews.views.empty() && !phone.webViews.Last().loads.empty(); });
  EXPECT_THAT(phone.webViews.Last().loads.back(), testing::EndsWith("/general"));
}

}  // namespace
