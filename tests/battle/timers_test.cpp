/*
 * Checks the battle's small clocks through the text they write or the callback they call, all on
 * one label that each test adds its component to. GameCountdown relies on the TimerObject beside
 * it, while TimeCount follows the device's clock instead of game time.
 */
#include "battle/presentation/timers.h"

#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

class TimerTest : public EngineTest {
 protected:
  TimerTest() {
    label = Ui(SceneObject::Create("Scene")).Canvas("Canvas").Text("Time", {}, "-");
    timer = label->Object().Add<TimerObject>();
    Step();
  }

  Ref<Text> label;
  Ref<TimerObject> timer;
};

TEST_F(TimerTest, ACountdownShowsOneLessAtOnceAndRestsOnZero) {
  const auto countdown = label->Object().Add<GameCountdown>();
  countdown->timeText = label;
  countdown->StartCountDown(3);
  // Three is never seen: the count starts at 3 - 1 = 2. The timer still counts as running through
  // both seconds of "0" and stops only after them.
  Step(2);
  for (const char* shown : {"2", "1", "0", "0"}) {
    EXPECT_EQ(label->GetText(), shown);
    EXPECT_TRUE(timer->timerStart);
    StepSeconds(1);
  }
  EXPECT_EQ(label->GetText(), "0");
  EXPECT_FALSE(timer->timerStart);
}

TEST_F(TimerTest, ItStandsWhenSetAndGoesOnWithItsOldCallback) {
  // Without arguments StartTimer reuses the last callback, and there is none yet.
  EXPECT_ANY_THROW(timer->StartTimer());
  int reported = 0;
  timer->StartTimer(3, [&](int seconds) { reported = seconds; });
  // Setting a time halts the clock, so a whole second passes unreported. Restarting then reports
  // 10 - 1 = 9 on the next frame, and SyncTime(9) likewise gives 8.
  timer->SetTimer(10);
  StepSeconds(1);
  EXPECT_EQ(reported, 0);
  timer->StartTimer();
  Step();
  EXPECT_EQ(reported, 9);
  timer->SyncTime(9);
  Step();
  EXPECT_EQ(reported, 8);
}

TEST_F(TimerTest, TimeCountFollowsTheDevicesClockDownToZero) {
  label->Object().Add<TimeCount>()->timer = true;
  // A scale of zero stops game time, so any further change in the label must come from the
  // device's clock.
  Time::SetScale(0);
  Step(2);
  for (const char* shown : {"残り3秒", "残り2秒", "残り1秒", "残り0秒", "残り0秒"}) {
    EXPECT_EQ(label->GetText(), shown);
    StepSeconds(1);
  }
}

}  // namespace
