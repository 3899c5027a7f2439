/*
 * Drives the legacy header through JSON records, as a page would, and reads back what its objects
 * show. The fixture builds the footer first, since the header takes it as an argument, and Feed
 * then sends a complete record with the changes of the test laid over it. Amounts are read by
 * comparing digit textures, gauges by their fields after simulated time has passed.
 */
#include "shell/bars/legacy_header.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "foundation/config/settings.h"
#include "shell/bars/footer.h"
#include "shell/bars/layout/bars.h"
#include "sound/layout/sounds.h"
#include "support/engine_test.h"

namespace {

using namespace legacy_header;

class LegacyHeaderTest : public EngineTest {
 protected:
  // The header is assigned inside the scene's builder, which captures this fixture, so the scene
  // has to be registered before it is loaded and the header used only after that.
  LegacyHeaderTest() {
    Scenes().Register("LegacyHeader", [this](SceneObject& scene) {
      BuildSettings(scene);
      const Ui canvas = Ui(scene).Canvas("Bars");
      const auto footer = BuildFooter(canvas, BuildSoundSE(scene));
      header = BuildLegacyHeader(canvas, BuildSoundBGM(scene), footer);
    });
    Scenes().Load("LegacyHeader");
    Step(2);
  }

  // Keys in the changes replace those of the base record and new ones are added, so a test names
  // only what differs. The step lets the header act on the record before anything is read.
  void Feed(engine::Json changes = engine::Json::object()) {
    engine::Json record = {
        {"display_name", "/my/my"}, {"header_display", true}, {"bgm_type", 1}, {"level", 24}, {"exp", 0},
        {"next_exp", 100},          {"gold", 128000},         {"koban", 300},  {"hp", 860},   {"max_hp", 1200},
        {"hp_cure_volume", 6},      {"hp_interval", 10}};
    record.update(changes);
    header->SetDisplaySettingInfo(record.dump());
    Step();
  }

  // The digits of a row, most significant first, as its shown digit objects hold them.
  std::string Row(const Score& row) {
    // Slot 0 holds the lowest digit, hence each digit goes in at the front: slots 0, 0, 3 read as
    // "300". Hidden slots are passed over, so a row with none shown gives the empty text.
    std::string shown;
    for (const auto& slot : row._scores) {
      if (!slot || !slot->IsActiveSelf()) continue;
      for (int n = 0; n < 10; ++n) {
        if (slot->Get<ScreenTexture>()->texture == header->GetNumberTextureWhite(n)) shown.insert(0, 1, char('0' + n));
      }
    }
    return shown;
  }

  Ref<Header> header;
};

TEST_F(LegacyHeaderTest, ARecordShowsTheAmountsAndTurnsTheNeedle) {
  Feed();
  EXPECT_EQ(Row(*header->scoreZeni), "128000");
  EXPECT_EQ(Row(*header->scoreKoban), "300");
  // No experience puts the needle at 20 degrees and a full 100 of 100 at -107, a sweep of 127
  // degrees.
  EXPECT_FLOAT_EQ(header->lvGauge->texture->clockwiseDegrees, 20);
  Feed({{"exp", 100}});
  EXPECT_FLOAT_EQ(header->lvGauge->texture->clockwiseDegrees, -107);
  EXPECT_FLOAT_EQ(header->GetHeaderHeight(), 105 * 750.0f / 640);

  // Zero keeps one digit on show, while a negative amount hides the whole row.
  for (const auto& [amount, shown] : {std::pair{0, "0"}, {10, "10"}, {-5, ""}}) {
    header->scoreKoban->SetScore(amount);
    EXPECT_EQ(Row(*header->scoreKoban), shown) << amount;
  }
}

TEST_F(LegacyHeaderTest, AHiddenHeaderCollapsesItsPicturesButNotItsDigitRows) {
  Feed({{"header_display", false}});
  Step();
  EXPECT_EQ(header->GetHeaderRatio(), 0);
  EXPECT_EQ(header->gaugeObj1->_bar->pixelInset.width, 0);
  EXPECT_FALSE(header->lvGauge->texture->isOn);
  EXPECT_EQ(Row(*header->scoreZeni), "128000");
  EXPECT_GT(header->scoreZeni->_scores[0]->Get<ScreenTexture>()->pixelInset.width, 0);
}

TEST_F(LegacyHeaderTest, AGaugeGainsItsPointsEveryStepAndItsStepBarFillsBetween) {
  // With 6 points every 10 seconds, three whole seconds fill the step bar to 30 percent. The step
  // at 10 seconds gives 1196, and the one at 20 would give 1202 but is held at the maximum of
  // 1200, which ends the healing and empties the bar.
  Feed({{"hp", 1190}});
  StepSeconds(3.05);
  EXPECT_FLOAT_EQ(header->gaugeObj1->_mini_gauge->_gauge_percent, 30);
  StepSeconds(7);
  EXPECT_EQ(header->gaugeObj1->GetGaugeValue(), 1196);
  StepSeconds(10);
  EXPECT_EQ(header->gaugeObj1->GetGaugeValue(), 1200);
  EXPECT_EQ(header->gaugeObj1->_mini_gauge->_gauge_percent, 0);
  EXPECT_FALSE(header->gaugeObj1->isHealing);
}

TEST_F(LegacyHeaderTest, TheOlderPerFrameRecoveryCountsWholeSecondsAndStepsOnceItsIntervalHasPassed) {
  Feed({{"gasoline", 10}, {"max_gasoline", 20}, {"gasoline_cure_volume", 6}, {"gasoline_interval", 3}});
  Gauge& gauge = *header->gaugeObj2;
  gauge.Object().SetActive(false);  // Ends the sequence, so that only the per-frame form counts.
  const auto countSeconds = [&](int seconds) {
    for (int i = 0; i < seconds; ++i) {
      gauge.Gauging();
      gauge.Gauging();  // Within the same second: counts once.
      StepSeconds(1);
    }
  };
  // Four counted seconds exceed the interval of 3, yet only the bar is full, held at 100. The
  // fifth adds 6 points, 10 to 16, and starts the count again; the next step would reach 22 and is
  // held at 20.
  countSeconds(4);
  EXPECT_EQ(gauge.GetGaugeValue(), 10);
  EXPECT_EQ(gauge.count_time, 4);
  EXPECT_EQ(gauge._mini_gauge->_gauge_percent, 100);
  countSeconds(1);
  EXPECT_EQ(gauge.GetGaugeValue(), 16);
  EXPECT_EQ(gauge.count_time, 0);
  countSeconds(10);
  EXPECT_EQ(gauge.GetGaugeValue(), 20);
}

TEST_F(LegacyHeaderTest, TheStepBarIsHeldAtFullAndHiddenWhenEmpty) {
  Feed();
  MiniGauge& bar = *header->gaugeObj2->_mini_gauge;
  bar.SetGaugePercent(150);
  EXPECT_EQ(bar._gauge_percent, 100);
  bar.SetGaugePercent(0);
  // The picture is read a frame after the percent was set, to give it time to follow.
  Step();
  const auto body = bar.Object().FindChild("MiniGaugeBody")->Get<ScreenTexture>();
  EXPECT_FALSE(body->isOn);
}

}  // namespace
