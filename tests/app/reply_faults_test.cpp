// The native screens fed the dev server's own replies with one field broken: dropped, null or of another type, both
// the replies that a screen starts with and those of what the player does there. Whatever comes, nothing goes
// uncaught, no screen stays behind its indicator, and the player is left something to tap.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/screen_faults.h"
#include "support/field_faults.h"

using engine::Json;
using screen_faults::Action;

namespace {

constexpr unsigned kSampleSeed = 5;
constexpr std::size_t kShortRun = 3;  // Faults a scene or an action; VEXA_REPLY_FAULTS=all plays every one.

class ReplyFaults : public screen_faults::ScreenFaults {
 protected:
  ReplyFaults() {
    onApiReply = [this](support::Exchange& exchange, std::size_t index) {
      if (broken && index == brokenFrom + broken->message)
        exchange.response->body = support::Broken(Json::parse(exchange.response->body), *broken).dump();
    };
  }

  // Replies from `from` on.
  std::vector<Json> RepliesFrom(std::size_t from) const {
    std::vector<Json> messages;
    for (std::size_t i = from; i < replies.size(); ++i) messages.push_back(Json::parse(replies[i], nullptr, false));
    return messages;
  }

  // The fault waits for its reply: the `message`-th from the `from`-th on.
  void BeginWith(std::string_view scene, const support::FieldFault& fault, std::size_t from = 0) {
    broken = fault;
    brokenFrom = from;
    Begin(scene);
  }

  static std::vector<support::FieldFault> ChosenOf(std::vector<support::FieldFault> faults) {
    if (std::getenv("VEXA_REPLY_FAULTS")) return faults;
    return support::SampleOf(std::move(faults), kShortRun, kSampleSeed);
  }

  std::optional<support::FieldFault> broken;
  std::size_t brokenFrom = 0;
};

// The replies that a screen starts with.
class StartReplyFaults : public ReplyFaults, public testing::WithParamInterface<const char*> {};

TEST_P(StartReplyFaults, NoBrokenFieldBlocksTheScreen) {
  Begin(GetParam());
  ExpectAWayOn(0);  // Whole, they leave one.
  const auto messages = RepliesFrom(0);
  ASSERT_FALSE(messages.empty()) << "the scene asked the API nothing";
  for (const auto& fault : ChosenOf(support::AllFieldFaults(messages))) {
    SCOPED_TRACE(fault.Describe());
    const std::size_t fromLine = log.Lines().size();
    BeginWith(GetParam(), fault);
    ExpectAWayOn(fromLine);
  }
}

INSTANTIATE_TEST_SUITE_P(NativeScenes, StartReplyFaults,
                         testing::Values("General", "Equipment", "PartsShop", "ItemShop", "PartsBuy"),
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
  const auto messages = RepliesFrom(start);
  ASSERT_FALSE(messages.empty()) << "the action asked the API nothing";
  for (const auto& fault : ChosenOf(support::AllFieldFaults(messages))) {
    SCOPED_TRACE(fault.Describe());
    const std::size_t fromLine = log.Lines().size();
    BeginWith(action.scene, fault, start);
    ASSERT_EQ(replies.size(), start) << "the screen's start asked otherwise than when it was recorded";
    Play(action.gestures);  // A broken reply may well lead elsewhere.
    ExpectAWayOn(fromLine);
  }
}

INSTANTIATE_TEST_SUITE_P(Taps, ActionReplyFaults, testing::ValuesIn(screen_faults::Actions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
