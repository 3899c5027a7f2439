// A recorded match is played again with one field of one event broken: dropped, null or of another type. Whatever
// the server sends, nothing crashes, no exception goes uncaught, and the player is never left on a screen with no
// way on.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/records/json_utility.h"
#include "foundation/records/master.h"
#include "realtime/match_test.h"
#include "support/field_faults.h"

using engine::Json;

namespace {

constexpr unsigned kSampleSeed = 11;
constexpr int kShortRun = 12;
constexpr double kSecondsToReply = 10;
constexpr double kSecondsToGoOn = 15;

// One message of the match, and what the game does before the next one comes.
struct Played {
  const char* event;
  Json data;
  const char* answer = nullptr;  // An event that the game sends on it, waited for.
  double seconds = 1;            // Else the time the server lets pass.
};

std::vector<Played> RecordedMatch() {
  const Json map = Json::parse(JsonUtility::Serialize(Master::Map::GetTutorialMap()));
  const Json syncs = {MatchTest::Sync(MatchTest::kUser, 0, 4), MatchTest::Sync(MatchTest::kAlly, 0, 6),
                      MatchTest::Sync(MatchTest::kEnemy, 10, 4)};
  const Json moved = {{{"id", MatchTest::kUser}, {"x", 1}, {"y", 4}, {"hp", 1000}, {"ep", 0}},
                      {{"id", MatchTest::kEnemy}, {"x", 9}, {"y", 4}, {"hp", 1000}, {"ep", 0}}};
  return {
      {"roomStatus",
       {{"status", true}, {"statusCode", "room_waiting"}, {"playerId", MatchTest::kUser}, {"map", map}},
       "matchmaking"},
      {"startMatchmaking",
       {{"status", true},
        {"matchSecondsLeft", 40},
        {"matchTypeCode", "personal"},
        {"initPlayers", MatchTest::Roster()},
        {"initGroups", MatchTest::Groups()}}},
      {"endMatchmaking",
       {{"status", true}, {"initPlayers", MatchTest::Roster()}, {"initGroups", MatchTest::Groups()}},
       "startGame"},
      {"startGameCountdown", {{"status", true}, {"gameSecondsLeft", 300}}},
      {"endGameCountdown", {{"status", true}, {"gameSecondsLeft", 300}}, "startPhase"},
      {"startPhase", {{"status", true}, {"turnNumber", 1}, {"turn", "M"}, {"syncPlayers", syncs}}, "startCountdown"},
      {"startCountdown", {{"status", true}, {"turn", "M"}, {"turnNumber", 1}, {"seconds", 10}}},
      {"endCountdown", {{"status", true}, {"turn", "M"}, {"turnNumber", 1}}},
      {"move", {{"status", true}, {"turnNumber", 1}, {"turn", "M"}, {"movePlayers", moved}}, nullptr, 3},
      {"endGame", {{"status", true}, {"winnerId", 1}, {"redirectUri", "/group-battle/result"}}},
  };
}

std::vector<Json> Messages(const std::vector<Played>& match) {
  std::vector<Json> messages;
  for (const Played& played : match) messages.push_back(played.data);
  return messages;
}

class EventFaults : public MatchTest {
 protected:
  EventFaults() {
    // A broken message is refused on the way, and says so.
    log.AllowError("");
  }

  // Plays the whole match with that one fault in it, once the game has entered the room.
  void PlayWith(const support::FieldFault& fault) {
    const auto match = RecordedMatch();
    for (std::size_t i = 0; i < match.size(); ++i) {
      const Played& played = match[i];
      Emit(played.event, i == fault.message ? support::Broken(played.data, fault) : played.data);
      if (played.answer) {
        const std::size_t before = Sent(played.answer).size();
        StepUntilOrNot([&] { return Sent(played.answer).size() > before; }, kSecondsToReply);
      } else {
        StepSeconds(played.seconds);
      }
    }
  }

  void StepUntilOrNot(const std::function<bool()>& condition, double limitSeconds) {
    for (double played = 0; !condition() && played < limitSeconds; played += 0.1) StepSeconds(0.1);
  }

  // The match has led back to the shell, or a message says what went wrong and offers its button.
  static bool PlayerCanGoOn() {
    if (Scenes().ActiveName() == "Main") return true;
    const auto popUp = ErrorPopUpController::Instance();
    return popUp && popUp->visibleRoot && popUp->visibleRoot->IsActiveInScene() && popUp->CloseBtn &&
           popUp->CloseBtn->IsInteractable();
  }

  int UncaughtExceptions() const {
    return static_cast<int>(std::ranges::count_if(
        log.Lines(), [](const auto& line) { return std::string_view(line.text).starts_with("Exception: "); }));
  }

  void ExpectSurvives(const support::FieldFault& fault) {
    SCOPED_TRACE(fault.Describe());
    PlayWith(fault);
    StepUntilOrNot(PlayerCanGoOn, kSecondsToGoOn);
    EXPECT_TRUE(PlayerCanGoOn()) << "stuck in " << Scenes().ActiveName() << " with\n" << support::DescribeScreen();
    EXPECT_EQ(UncaughtExceptions(), 0);
  }

  static std::vector<support::FieldFault> Faults() { return support::AllFieldFaults(Messages(RecordedMatch())); }
};

// Each process plays one fault, since the game keeps type-wide state: a seeded sample here, and every one of them in
// the long run, which names its fault by VEXA_EVENT_FAULT.
class SampledEventFault : public EventFaults, public testing::WithParamInterface<int> {};

TEST_P(SampledEventFault, LeavesThePlayerAWayOn) {
  Enter();
  const auto sample = support::SampleOf(Faults(), kShortRun, kSampleSeed);
  ASSERT_LT(static_cast<std::size_t>(GetParam()), sample.size());
  ExpectSurvives(sample[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(Seeded, SampledEventFault, testing::Range(0, kShortRun));

TEST_F(EventFaults, TheFaultNamedByTheLongRun) {
  const char* given = std::getenv("VEXA_EVENT_FAULT");
  if (!given) GTEST_SKIP() << "the long run sets VEXA_EVENT_FAULT";
  Enter();
  const auto faults = Faults();
  const auto index = static_cast<std::size_t>(std::atoi(given));
  if (index >= faults.size()) GTEST_SKIP() << "there are " << faults.size() << " faults";
  ExpectSurvives(faults[index]);
}

}  // namespace
