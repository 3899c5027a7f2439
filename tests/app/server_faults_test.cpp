// The server gone, silent or refusing while a player is on a native screen: as it opens, and in the middle of what
// the player does there. The player is told, and once the server is back what the message offers leads on.
#include <nlohmann/json.hpp>
#include <set>

#include "app/screen_faults.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"

using screen_faults::Action;

namespace {

enum class Outage { Killed, Stalled, Refusing };

// What the network says when a request has gone unanswered for too long.
constexpr auto kTimedOut = "Request timeout";
constexpr double kSecondsOfSilenceAllowed = 30;  // As the game asks of the network.
constexpr auto kRetry = "RetryButtons/Panel/Retry";
constexpr auto kCloseTheMessage = "ErrorPopUp/Visible/Panel/Close";

struct Case {
  Action action;
  Outage outage;
  bool fromTheStart;  // Else from the action's first request.
};

std::string NameOf(const Case& each) {
  static constexpr const char* kOutages[] = {"Killed", "Stalled", "Refusing"};
  return fmt::format("{}{}{}", each.action.name, each.fromTheStart ? "Opening" : "",
                     kOutages[static_cast<int>(each.outage)]);
}

void PrintTo(const Case& each, std::ostream* out) { *out << NameOf(each); }

class ServerFaults : public screen_faults::ScreenFaults, public testing::WithParamInterface<Case> {
 protected:
  ServerFaults() {
    onApiReply = [this](support::Exchange& exchange, std::size_t index) {
      if (!down || index < downFrom) return;
      switch (GetParam().outage) {
        case Outage::Killed: return exchange.Fail();
        case Outage::Stalled: return stalled.push_back(&exchange), exchange.response.reset();
        case Outage::Refusing: return;  // The server's own refusal.
      }
    };
  }

  void GoDown(std::size_t from) {
    down = true;
    downFrom = from;
    if (GetParam().outage == Outage::Refusing) server->Post("faults", {{"path", "/api/*"}, {"mode", "refuse"}});
  }
  void ComeBack() {
    down = false;
    server->Post("clear-faults", engine::Json::object());
    for (support::Exchange* exchange : stalled) exchange->response = server->Send(exchange->request);
    stalled.clear();
  }
  // The network gives up on what the server left unanswered.
  void TimeOut() {
    StepSeconds(kSecondsOfSilenceAllowed + 1);
    for (support::Exchange* exchange : stalled) exchange->response = {.status = 0, .error = kTimedOut};
    stalled.clear();
  }

  static bool IsToldOfTheFault() {
    return std::ranges::any_of(support::VisibleTexts(), [](const std::string& text) {
      return engine::Contains(text, "エラー") || engine::Contains(text, "失敗") ||
             engine::Contains(text, "できません") ||
             (engine::Contains(text, "通信") && !engine::Contains(text, "通信中"));
    });
  }

  bool down = false;
  std::size_t downFrom = 0;
  std::vector<support::Exchange*> stalled;
};

TEST_P(ServerFaults, ThePlayerIsToldAndHasAWayOn) {
  const Case& each = GetParam();
  if (each.fromTheStart) onServerStarted = [this] { GoDown(0); };
  Begin(each.action.scene);
  if (!each.fromTheStart) {
    GoDown(replies.size());
    Play(each.action.gestures);
  }
  StepSeconds(1);
  if (each.outage == Outage::Stalled) TimeOut();
  StepSeconds(1);
  ASSERT_TRUE(IsToldOfTheFault()) << "in " << engine::Scenes().ActiveName() << " with\n" << support::DescribeScreen();

  ComeBack();
  const std::size_t fromLine = log.Lines().size();
  // Another try where one is offered, else the message's own button.
  const char* wayOn = CanTap(kRetry) ? kRetry : kCloseTheMessage;
  ASSERT_TRUE(WaitForControl(wayOn)) << support::DescribeScreen();
  Tap(wayOn);
  ExpectAWayOn(fromLine);
  EXPECT_FALSE(IsToldOfTheFault()) << "still told in " << engine::Scenes().ActiveName() << " with\n"
                                   << support::DescribeScreen();
}

// Each screen as it opens, and each action of a player there, with the server gone, silent or refusing.
std::vector<Case> Cases() {
  std::vector<Case> cases;
  std::set<std::string_view> scenes;
  for (const Action& action : screen_faults::Actions()) {
    const bool opens = scenes.insert(action.scene).second;
    for (const Outage outage : {Outage::Killed, Outage::Stalled, Outage::Refusing}) {
      if (opens) cases.push_back({{action.scene[0] ? action.scene : "Title", action.scene, {}}, outage, true});
      cases.push_back({action, outage, false});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ServerFaults, testing::ValuesIn(Cases()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
