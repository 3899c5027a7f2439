/*
 * Checks that server date text is read as a wall time without a zone, and that the header falls
 * back to the device's clock for text that holds no date.
 */
#include "shell/bars/date_time.h"

#include "shell/bars/renewal_header.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono;

class RecoveryTime : public EngineTest {};

TEST_F(RecoveryTime, TheServersWallClockIsReadWithoutAZone) {
  const auto nineThirty = sys_days(year(2026) / 4 / 1) + hours(9) + minutes(30);
  for (const char* text : {"2026-04-01 09:30:00", "2026/04/01 09:30:00", "2026-04-01T09:30", "2026-04-01 09:30:00.0"}) {
    EXPECT_EQ(bars::ParseDateTime(text), bars::WallTime(nineThirty)) << text;
  }
  EXPECT_EQ(bars::ParseDateTime("2026-04-01"), bars::WallTime(sys_days(year(2026) / 4 / 1)));
  // An impossible day or hour and trailing characters refuse the whole text: 30 February does not
  // roll over into March.
  for (const char* text : {"", "yesterday", "2026-02-30 10:00:00", "2026-04-01 25:00:00", "2026-04-01 09:30x"}) {
    EXPECT_EQ(bars::ParseDateTime(text), std::nullopt) << text;
  }
}

TEST_F(RecoveryTime, TextThatIsNoDateIsTheDevicesLocalTimeNow) {
  // The equality is exact, so the clock must not move between the two calls.
  EXPECT_EQ(RenewalHeader::ParseRecoverTime("not a date"), bars::LocalNow());
  StepSeconds(2);
  EXPECT_EQ(RenewalHeader::ParseRecoverTime(""), bars::LocalNow());
}

}  // namespace
