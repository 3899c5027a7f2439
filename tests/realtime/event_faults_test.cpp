// A recorded match is played again with one field of one event broken: dropped, null or of another type. Whatever
// the server sends, nothing crashes, no exception goes uncaught, and the player is never left on a screen with no
// way on.
#include <cstdio>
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
constexpr std::size_t kShortRun = 12;  // Faults; VEXA_EVENT_FAULTS=all plays every one, =K/N the K-th of N shares.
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
  messages.reserve(match.size());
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

  // Since the log's line `from`.
  int UncaughtExceptions(std::size_t from) const {
    const auto& lines = log.Lines();
    return static_cast<int>(
        std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end(),
                      [](const auto& line) { return std::string_view(line.text).starts_with("Exception: "); }));
  }

  void ExpectSurvives(const support::FieldFault& fault) {
    SCOPED_TRACE(fault.Describe());
    const std::size_t from = log.Lines().size();
    PlayWith(fault);
    StepUntilOrNot(PlayerCanGoOn, kSecondsToGoOn);
    EXPECT_TRUE(PlayerCanGoOn()) << "stuck in " << Scenes().ActiveName() << " with\n" << support::DescribeScreen();
    EXPECT_EQ(UncaughtExceptions(from), 0);
  }

  static std::vector<support::FieldFault> Faults() { return support::AllFieldFaults(Messages(RecordedMatch())); }
};

// A seeded sample of the faults, every one of them when VEXA_EVENT_FAULTS is "all", or a share. Each is played in a
// match of its own, with the game launched anew.
TEST_F(EventFaults, NoBrokenFieldLeavesThePlayerWithoutAWayOn) {
  const char* setting = std::getenv("VEXA_EVENT_FAULTS");
  const auto all = Faults();
  const auto chosen = support::ChosenFaults(all, setting ? setting : "", kShortRun, kSampleSeed);
  for (const auto& fault : chosen) {
    Enter();
    ExpectSurvives(fault);
  }
  std::printf("[ COVERED  ] %zu faults played of %zu, of %zu events\n", chosen.size(), all.size(),
              RecordedMatch().size());
}

}  // namespace
