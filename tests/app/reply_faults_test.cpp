// The native screens fed the dev server's own replies with one field broken: dropped, null or of another type, both
// the replies that a screen starts with and those of what the player does there. Whatever comes, nothing goes
// uncaught, no screen stays behind its indicator, and the player is left something to tap.
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/screen_faults.h"
#include "support/field_faults.h"

using engine::Json;
using screen_faults::Action;

namespace {

constexpr unsigned kSampleSeed = 5;
// Faults a scene or an action; VEXA_REPLY_FAULTS=all plays every one, and VEXA_REPLY_FAULTS=K/N the K-th of N shares.
constexpr std::size_t kShortRun = 3;

class ReplyFaults : public screen_faults::ScreenFaults {
 protected:
  ReplyFaults() {
    onApiReply = [this](support::Exchange& exchange, std::size_t index) {
      if (!broken || index != brokenFrom + broken->message) return;
      // The fault is the recorded reply's: a request that came in another order leaves it unplayed, and says so.
      if (index >= recorded.size() || exchange.path != recorded[index].path) return;
      exchange.response->body = support::Broken(Json::parse(exchange.response->body), *broken).dump();
      played = true;
    };
  }

  // The clean run's replies from `from` on, kept to break in the faults' runs.
  std::vector<Json> Record(std::size_t from) {
    recorded = replies;
    std::vector<Json> messages;
    for (std::size_t i = from; i < replies.size(); ++i)
      messages.push_back(Json::parse(replies[i].body, nullptr, false));
    return messages;
  }

  // The fault waits for its reply: the `message`-th from the `from`-th on.
  void BeginWith(std::string_view scene, const support::FieldFault& fault, std::size_t from = 0) {
    broken = fault;
    brokenFrom = from;
    played = false;
    Begin(scene);
  }

  // Checks that the broken reply went out: a fault that the screen never asked for has tried nothing.
  void ExpectPlayed() {
    EXPECT_TRUE(played) << "the reply to break never came; asked for:\n" << AskedSince(brokenFrom);
    playedCount += played ? 1 : 0;
  }

  static std::vector<support::FieldFault> ChosenOf(std::vector<support::FieldFault> faults) {
    const char* setting = std::getenv("VEXA_REPLY_FAULTS");
    return support::ChosenFaults(std::move(faults), setting ? setting : "", kShortRun, kSampleSeed);
  }

  // What was covered, for the long run's record.
  void Report(std::size_t replyCount, std::size_t faultCount) const {
    std::printf("[ COVERED  ] %zu faults played of the %zu chosen, of %zu replies\n", playedCount, faultCount,
                replyCount);
  }

  std::optional<support::FieldFault> broken;
  std::size_t brokenFrom = 0;
  bool played = false;
  std::size_t playedCount = 0;
  std::vector<Reply> recorded;

 private:
  std::string AskedSince(std::size_t from) const {
    std::string asked;
    for (std::size_t i = from; i < replies.size(); ++i) asked += "  " + replies[i].path + "\n";
    return asked;
  }
};

// The replies that a screen starts with.
class StartReplyFaults : public ReplyFaults, public testing::WithParamInterface<const char*> {};

TEST_P(StartReplyFaults, NoBrokenFieldBlocksTheScreen) {
  Begin(GetParam());
  ExpectAWayOn(0);  // Whole, they leave one.
  const auto messages = Record(0);
  ASSERT_FALSE(messages.empty()) << "the scene asked the API nothing";
  const auto faults = ChosenOf(support::AllFieldFaults(messages));
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.Describe());
    const std::size_t fromLine = log.Lines().size();
    BeginWith(GetParam(), fault);
    ExpectAWayOn(fromLine);
    ExpectPlayed();
  }
  Report(messages.size(), faults.size());
}

// The tutorial opens on its request for the player's data; its way on is a tap on its narrator.
INSTANTIATE_TEST_SUITE_P(NativeScenes, StartReplyFaults,
                         testing::Values("General", "Equipment", "PartsShop", "ItemShop", "PartsBuy", "tutorial"),
                         [](const auto& info) { return std::string(info.param); });

// The replies to what the player does there.
class ActionReplyFaults : public ReplyFaults, public testing::WithParamInterface<Action> {};

TEST_P(ActionReplyFaults, NoBrokenFieldBlocksTheScreen) {
  const Action& action = GetParam();
  Begin(action.scene);
  const std::size_t start = replies.size();
  const auto missing = Play(action.gestures);
  ASSERT_FALSE(missing) << "no " << *missing << " to play the action with\n" << support::DescribeScreen();
  ExpectAWayOn(0);  // Whole, it leaves one.
  const auto messages = Record(start);
  ASSERT_FALSE(messages.empty()) << "the action asked the API nothing";
  const auto faults = ChosenOf(support::AllFieldFaults(messages));
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.Describe());
    const std::size_t fromLine = log.Lines().size();
    BeginWith(action.scene, fault, start);
    ASSERT_EQ(replies.size(), start) << "the screen's start asked otherwise than when it was recorded";
    Play(action.gestures);  // A broken reply may well lead elsewhere.
    ExpectAWayOn(fromLine);
    ExpectPlayed();
  }
  Report(messages.size(), faults.size());
}

INSTANTIATE_TEST_SUITE_P(Taps, ActionReplyFaults, testing::ValuesIn(screen_faults::Actions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
