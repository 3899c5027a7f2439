/*
 * Checks the older header, which shows its numbers as rows of digit pictures and its points as
 * gauges that recover over time. The fixture displays a record that asks for the older look and
 * waits for it to settle; the tests then call the header or one of its scores directly. Slots
 * turns a row of pictures back into text, so that order, hidden slots and overflow can be compared
 * at a glance. Several changes run as sequences over frames, which is why steps stand between a
 * call and its check.
 */
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "shell/bars/bars_fixture.h"
#include "shell/bars/chat_area.h"
#include "shell/bars/mini_gauge_recover.h"
#include "shell/bars/new_header.h"
#include "shell/bars/number_textures.h"

namespace {

using bars_test::BarsTest;
using bars_test::MyPageRecord;

// The older pair, shown by a page's record.
class OlderBarsTest : public BarsTest {
 protected:
  // Ten frames let the digits of the first record roll in; a test that read them sooner would meet
  // a row still changing.
  OlderBarsTest() {
    auto record = MyPageRecord();
    record["is_ui_change"] = false;
    Display(record);
    Step(10);
  }

  NewHeader& Header() { return *manager->_oldHeader; }
  const NumberTextures& Pictures() { return *Header().lvScore->textMan; }

  // The digits that shown slots hold, slot 0 first; '/' for a slash and '.' for a hidden slot.
  std::string Slots(const std::vector<Ref<Image>>& slots) {
    // White and red pictures count alike here, and IsRed tells the colours apart. A question mark
    // means a shown slot whose picture is neither a digit nor a slash.
    std::string shown;
    for (const auto& slot : slots) {
      char seen = '?';
      if (!slot->Object().IsActiveSelf()) seen = '.';
      if (slot->sprite == Pictures().GetWhiteSlash() || slot->sprite == Pictures().GetRedSlash()) seen = '/';
      for (int n = 0; n < 10; ++n) {
        if (slot->sprite == Pictures().GetWhiteNumber(n) || slot->sprite == Pictures().GetRedNumber(n)) {
          if (seen != '.') seen = static_cast<char>('0' + n);
        }
      }
      shown += seen;
    }
    return shown;
  }
  bool IsRed(const Ref<Image>& slot) {
    return slot->sprite == Pictures().GetRedNumber(0) || slot->sprite == Pictures().GetRedSlash() ||
           std::ranges::any_of(Pictures().redNumbers, [&](const Sprite& red) { return slot->sprite == red; });
  }
};

TEST_F(OlderBarsTest, ThePageRecordShowsInDigitPictures) {
  // Amounts and read-outs keep their lowest digit in slot 0, so 128000 reads backwards and
  // 860/1200 becomes "0021/068.". The level is the exception and stands in reading order.
  EXPECT_EQ(Slots(Header().scoreZeni->display), "000821..");
  EXPECT_EQ(Slots(Header().scoreKoban->display), "003.....");
  EXPECT_EQ(Slots(Header().lvScore->display), "24.");
  EXPECT_EQ(Slots(Header().hpScore->scoreGauge->display), "0021/068.");
  EXPECT_FLOAT_EQ(Header().hpScore->gauge->Value(), 860.0f / 1200);
}

TEST_F(OlderBarsTest, TheLevelFillsItsSlotsFromTheMiddleAndKeepsTheLastThreeDigits) {
  // One digit takes the middle slot and two take the first two. 1005 loses its leading digit, and
  // a negative level shows as zeros.
  for (const auto& [level, shown] : {std::pair{7, ".7."}, {35, "35."}, {1005, "005"}, {-4, "000"}}) {
    Header().lvScore->SetScore(level);
    EXPECT_EQ(Slots(Header().lvScore->display), shown) << level;
  }
}

TEST_F(OlderBarsTest, TheDialTurnsFromThreeHundredFortyDegreesToFourHundredSeventy) {
  Header().lvScore->SetLevelExp(0);
  EXPECT_FLOAT_EQ(Header().lvScore->newExp, 340);
  Header().lvScore->SetLevelExp(1);
  EXPECT_FLOAT_EQ(Header().lvScore->newExp, 470);
  StepSeconds(1.1);
  // The angle reads back within one turn, so 470 degrees appears as 470 - 360 = 110. The wait
  // covers the turn, which is not immediate.
  const Vec3 turned = EulerAngles(Header().lvScore->levelGauge->LocalRotation());
  EXPECT_NEAR(turned.z, 110, 0.01);
}

TEST_F(OlderBarsTest, AmountsSetDuringARollInFollowOneAfterTheOther) {
  // The second amount waits for the first to finish instead of replacing it: 41 is complete after
  // one frame, and 52 shows only after four more.
  Header().SetKoban(41);
  Header().SetKoban(52);
  Step();
  EXPECT_EQ(Slots(Header().scoreKoban->display), "14......");
  Step(4);
  EXPECT_EQ(Slots(Header().scoreKoban->display), "25......");

  Header().SetKoban(123456789);  // Too long for eight slots.
  Step(3);
  EXPECT_EQ(Slots(Header().scoreKoban->display).substr(0, 3), "999");
  Step(6);
  EXPECT_EQ(Slots(Header().scoreKoban->display), "99999/99");
}

TEST_F(OlderBarsTest, EachPageIsReadForWhatItCarries) {
  // The page's name decides which fields are read: the opening page leaves level and gold at their
  // earlier values although the record carries both.
  auto opening = MyPageRecord();
  opening["display_name"] = "/opening_start/start";
  opening["level"] = 3;
  opening["gold_str"] = "5";
  Header().SetDisplaySettingInfo(opening.dump());
  EXPECT_FALSE(Header().is_header);  // Only the text "true" counts there.
  EXPECT_EQ(Header().level, 24);
  EXPECT_EQ(Header().gold, 128000);

  Header().is_fightable = false;
  Header().SetDisplaySettingInfo(R"({"display_name": "/opening_battle/index", "hp": 10})");
  EXPECT_TRUE(Header().is_fightable);
  EXPECT_EQ(Header().hp, 10);

  log.ExpectError("Header ParseJson Error");
  // The comma makes the gold unreadable, and that one fault drops the entire record: the valid
  // koban and hp beside it are not taken over either.
  Header().SetDisplaySettingInfo(R"({"display_name": "/my/my", "gold_str": "1,200", "koban_str": "9", "hp": 7})");
  EXPECT_EQ(Header().gold, 128000);
  EXPECT_EQ(Header().koban, 300);
  EXPECT_EQ(Header().hp, 10);
  EXPECT_TRUE(log.Has("header.ParseJson finished"));
}

TEST_F(OlderBarsTest, AReadOutTooShortForItsNumbersShowsNinesAroundASlash) {
  StatScore& score = *Header().emScore->scoreGauge;
  // "12/345" needs six places and only five are left, so nines replace the digits instead of a cut
  // number that could pass for a real one.
  score.display.resize(5);
  score.Run(score.SetScoreWithMax(12, 345, false, true));
  Step(2);
  EXPECT_EQ(Slots(score.display), "999/9");
}

TEST_F(OlderBarsTest, APointRecoversStepByStepAndTurnsWhiteWhenFull) {
  MiniGaugeRecover& gauge = *Header().hpScore;
  // A step of 10 points comes every 3 seconds, and the small gauge gains a third each second. The
  // first step would take 95 to 105 and is held at 100, which ends the healing and turns the
  // digits from red to white.
  gauge.Init(3, 10);
  gauge.Run(gauge.SetScoreWitMax(95, 100, false));
  Step(3);
  EXPECT_TRUE(gauge.healing->Object().IsActiveSelf());
  EXPECT_TRUE(IsRed(gauge.scoreGauge->display[0]));
  StepSeconds(1.05);
  EXPECT_NEAR(gauge.miniGauge->Value(), 1.0f / 3, 1e-5);
  EXPECT_TRUE(gauge.miniGaugeStart->Object().IsActiveSelf());
  StepSeconds(1);
  EXPECT_NEAR(gauge.miniGauge->Value(), 2.0f / 3, 1e-5);
  StepSeconds(1.1);
  EXPECT_EQ(gauge.currentScore, 100);
  EXPECT_EQ(gauge.gauge->Value(), 1);
  EXPECT_EQ(gauge.miniGauge->Value(), 0);
  EXPECT_FALSE(gauge.miniGaugeStart->Object().IsActiveSelf());
  EXPECT_FALSE(gauge.healing->Object().IsActiveSelf());
  EXPECT_EQ(Slots(gauge.scoreGauge->display), "001/001..");
  EXPECT_FALSE(IsRed(gauge.scoreGauge->display[0]));
}

TEST_F(BarsTest, TheChatGetsTheRoomBetweenTheBarsWithItsFraction) {
  // The room and both bars add up to 1334: 1334 - 130 - 130 = 1074. Half a unit less of bar gives
  // 1074.5, and a whole result is written without a decimal point.
  EXPECT_EQ(bars::ChatOpenScript(130, 130), "chatOpenAction(1074);");
  EXPECT_EQ(bars::ChatOpenScript(129.5f, 130), "chatOpenAction(1074.5);");
}

}  // namespace
