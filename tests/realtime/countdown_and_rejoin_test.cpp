/*
 * Checks the text and running of the matching countdown, and the record kept for going back to a
 * match. The clock tests drive a room through MatchTest: FillRoom hands the clock its seconds, and
 * stepped time runs it down. The rejoin test needs only a launched game, since it writes and reads
 * the record itself.
 */
#include "battle/presentation/all_time_count_down.h"
#include "battle/presentation/menu_manager.h"
#include "engine/ui/text.h"
#include "foundation/core/game_utility.h"
#include "realtime/link/match_rejoin.h"
#include "realtime/match_test.h"
#include "realtime/matching/matching_menu_presenter.h"

namespace {

TEST(CountdownText, ShowsMinutesAndSecondsAndDropsTheHours) {
  // 3725 s is 1 h 2 min 5 s: the hour is left out, not turned into 62 minutes, so 3600 reads the
  // same as 0.
  const std::pair<int, const char*> cases[] = {{75, "01:15"},   {5, "00:05"},    {3725, "02:05"},
                                               {3600, "00:00"}, {3599, "59:59"}, {0, "00:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(AllTimeCountDown::TimeStringFromSeconds(seconds), shown);
}

class Countdown : public MatchTest {
 protected:
  AllTimeCountDown& Clock() const { return *MenuManager::Instance()->MatchingMenu->countdownTimer; }
  std::string Shown() const { return Clock().timeText->GetText(); }
};

TEST_F(Countdown, TheMatchingTimeRunsDownToZeroAndStops) {
  Enter();
  AnswerRoomStatus();
  EXPECT_FALSE(Clock().Object().IsActiveInScene()) << "Hidden until the room is filled";
  FillRoom(60);
  Step();
  EXPECT_EQ(Shown(), "00:59");
  // Less than a second of the 60 is left here, and the text drops the fraction.
  StepSeconds(59.5);
  EXPECT_EQ(Shown(), "00:00");
  StepSeconds(3);
  EXPECT_EQ(Shown(), "00:00");

  FillRoom(30);
  Step();
  EXPECT_EQ(Shown(), "00:29") << "The server's seconds restart it";
  Clock().StopCountDown();
  Clock().SyncCountDown(10);
  StepSeconds(2);
  EXPECT_EQ(Shown(), "00:29") << "A correction does not start a stopped countdown";
}

class Rejoin : public MatchTest {};

TEST_F(Rejoin, TheRecordIsGivenBackOnlyOnceItsMatchmakingIsOver) {
  Launch();
  EXPECT_FALSE(MatchRejoin::GetCurrentMatch());
  const int now = static_cast<int>(GameUtility::UnixTime());
  MatchRejoin::SetCurrentMatch("device-a", "room-a", now + 60);
  EXPECT_FALSE(MatchRejoin::GetCurrentMatch()) << "Still matching";
  // This end time is already past, and the record replaces the one for room-a.
  MatchRejoin::SetCurrentMatch("device-b", "room-b", now - 1);
  const auto stored = MatchRejoin::GetCurrentMatch();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->roomHashKey, "room-b");
  EXPECT_EQ(stored->deviceId, "device-b");
  MatchRejoin::EndMatch();
  EXPECT_FALSE(MatchRejoin::GetCurrentMatch());
}

}  // namespace
