// The native screens fed the dev server's own replies with one field broken: dropped, null or of another type.
// Whatever comes, nothing goes uncaught and no screen stays behind its indicator.
#include <cstdlib>

#include "engine/scene/scenes.h"
#include "support/dev_server.h"
#include "support/field_faults.h"
#include "support/game_test.h"

using engine::Json;

namespace {

constexpr unsigned kSampleSeed = 5;
constexpr std::size_t kShortRun = 3;  // Faults a scene; VEXA_REPLY_FAULTS=all plays every one.
constexpr double kSecondsToSettle = 4;

class ReplyFaults : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  ReplyFaults() {
    log.AllowError("");
    phone.http.On("/api/*", [this](support::Exchange& exchange) {
      auto response = server.Send(exchange.request);
      const std::size_t index = replies.size();
      replies.push_back(response.body);
      if (broken && index == broken->message)
        response.body = support::Broken(Json::parse(response.body), *broken).dump();
      exchange.response = response;
    });
  }

  // The replies of the scene's start, as the dev server gives them.
  std::vector<Json> Record() {
    Launch(GetParam());
    StepSeconds(kSecondsToSettle);
    std::vector<Json> messages;
    for (const auto& body : replies) messages.push_back(Json::parse(body, nullptr, false));
    return messages;
  }

  void ExpectSurvives(const support::FieldFault& fault) {
    SCOPED_TRACE(fault.Describe());
    replies.clear();
    broken = fault;
    Launch(GetParam());
    StepSeconds(kSecondsToSettle);
    EXPECT_FALSE(Sees("通信中")) << "behind the indicator in " << engine::Scenes().ActiveName();
    EXPECT_EQ(std::ranges::count_if(log.Lines(), [](const auto& line) { return line.text.starts_with("Exception: "); }),
              0);
  }

  support::DevServer server;
  std::vector<std::string> replies;
  std::optional<support::FieldFault> broken;
};

TEST_P(ReplyFaults, NoBrokenFieldBlocksTheScreen) {
  const auto messages = Record();
  ASSERT_FALSE(messages.empty()) << "the scene asked the API nothing";
  auto faults = support::AllFieldFaults(messages);
  const char* all = std::getenv("VEXA_REPLY_FAULTS");
  if (!all) faults = support::SampleOf(faults, kShortRun, kSampleSeed);
  for (const auto& fault : faults) ExpectSurvives(fault);
}

INSTANTIATE_TEST_SUITE_P(NativeScenes, ReplyFaults,
                         testing::Values("General", "Equipment", "PartsShop", "ItemShop", "PartsBuy"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
