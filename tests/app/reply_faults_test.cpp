// The native screens fed the dev server's own replies with one field broken: dropped, null or of another type, both
// the replies that a screen starts with and those of what the player does there. Whatever comes, nothing goes
// uncaught, no screen stays behind its indicator, and the player is left something to tap.
#include <cstdlib>
#include <variant>

#include "engine/scene/scenes.h"
#include "foundation/core/fade_manager.h"
#include "support/bundles.h"
#include "support/dev_server.h"
#include "support/field_faults.h"
#include "support/game_test.h"

using engine::Json;

namespace {

constexpr unsigned kSampleSeed = 5;
constexpr std::size_t kShortRun = 3;  // Faults a scene or an action; VEXA_REPLY_FAULTS=all plays every one.
constexpr double kSecondsToSettle = 4;
constexpr double kSecondsForAControl = 5;
constexpr double kSecondsOfAHold = 0.5;
constexpr auto kGuidesClose = "心得た";
constexpr std::string_view kApi = "/api/";

bool IsLongRun() { return std::getenv("VEXA_REPLY_FAULTS") != nullptr; }

class ReplyFaults : public GameTest {
 protected:
  ReplyFaults() {
    log.AllowError("");
    // The dev server answers everything, the story's files and the bundles too; only the API's replies are broken.
    phone.http.On("*", [this](support::Exchange& exchange) {
      auto response = server.Send(exchange.request);
      if (!exchange.path.starts_with(kApi)) {
        exchange.response = response;
        return;
      }
      const std::size_t index = replies.size();
      replies.push_back(response.body);
      if (broken && index == brokenFrom + broken->message)
        response.body = support::Broken(Json::parse(response.body), *broken).dump();
      exchange.response = response;
    });
  }

  // Replies from `from` on, as the dev server gave them.
  std::vector<Json> RepliesFrom(std::size_t from) const {
    std::vector<Json> messages;
    for (std::size_t i = from; i < replies.size(); ++i) messages.push_back(Json::parse(replies[i], nullptr, false));
    return messages;
  }

  // A server as at its start, and the game launched anew on it: at the title, or with every bundle on the device in
  // `scene`. The fault waits for its reply: the `message`-th
  // from the `from`-th on.
  void Begin(std::string_view scene, std::optional<support::FieldFault> fault = {}, std::size_t from = 0) {
    server.Stop();
    server.Start();
    replies.clear();
    broken = std::move(fault);
    brokenFrom = from;
    Launch();
    if (!scene.empty()) {
      support::InstallBundles();
      LoadScene(scene);
      Norvet::Common::FadeManager::Release();  // The title has drawn the curtain.
    }
    StepSeconds(kSecondsToSettle);
    // A screen's guide for its first visit.
    if (Sees(kGuidesClose) && WaitForControl(kGuidesClose)) {
      Tap(kGuidesClose);
      StepSeconds(1);
    }
  }

  bool WaitForControl(std::string_view target) {
    for (double played = 0; played < kSecondsForAControl; played += 0.1) {
      if (CanTap(target)) return true;
      StepSeconds(0.1);
    }
    return false;
  }

  void ExpectAWayOn(std::size_t fromLine) {
    StepSeconds(kSecondsToSettle);
    EXPECT_FALSE(Sees("通信中")) << "behind the indicator in " << engine::Scenes().ActiveName();
    EXPECT_TRUE(support::CanTapAnything()) << "nothing to tap in " << engine::Scenes().ActiveName() << " with\n"
                                           << support::DescribeScreen();
    const auto& lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(std::min(fromLine, lines.size())), lines.end(),
                            [](const auto& line) { return line.text.starts_with("Exception: "); }),
              0);
  }

  static std::vector<support::FieldFault> ChosenOf(std::vector<support::FieldFault> faults) {
    return IsLongRun() ? faults : support::SampleOf(std::move(faults), kShortRun, kSampleSeed);
  }

  support::DevServer server;
  std::vector<std::string> replies;
  std::optional<support::FieldFault> broken;
  std::size_t brokenFrom = 0;
};

// The replies that a screen starts with.
class StartReplyFaults : public ReplyFaults, public testing::WithParamInterface<const char*> {};

TEST_P(StartReplyFaults, NoBrokenFieldBlocksTheScreen) {
  Begin(GetParam());
  const auto messages = RepliesFrom(0);
  ASSERT_FALSE(messages.empty()) << "the scene asked the API nothing";
  for (const auto& fault : ChosenOf(support::AllFieldFaults(messages))) {
    SCOPED_TRACE(fault.Describe());
    const std::size_t fromLine = log.Lines().size();
    Begin(GetParam(), fault);
    ExpectAWayOn(fromLine);
  }
}

INSTANTIATE_TEST_SUITE_P(NativeScenes, StartReplyFaults,
                         testing::Values("General", "Equipment", "PartsShop", "ItemShop", "PartsBuy"),
                         [](const auto& info) { return std::string(info.param); });

// One thing that the player does on a screen: the controls tapped (or held), and the text typed, in turn.
namespace gesture {
struct Tap {
  const char* target;
};
struct Hold {
  const char* target;
};
struct Type {
  const char* text;
};
}  // namespace gesture
using Gesture = std::variant<gesture::Tap, gesture::Hold, gesture::Type>;

struct Action {
  const char* name;
  const char* scene;  // Empty for the title.
  std::vector<Gesture> gestures;
};

void PrintTo(const Action& action, std::ostream* out) { *out << action.name; }

const char* TargetOf(const Gesture& gesture) {
  if (const auto* tap = std::get_if<gesture::Tap>(&gesture)) return tap->target;
  if (const auto* hold = std::get_if<gesture::Hold>(&gesture)) return hold->target;
  return nullptr;
}

std::vector<Action> Actions() {
  using gesture::Hold, gesture::Tap, gesture::Type;
  constexpr auto kEquipmentCell = "Grid(Clone)/Cell(Clone)";
  constexpr auto kShopCell = "Grid/Cell";
  return {
      {"Start", "", {Tap{"StartButton"}}},
      {"HandOver",
       "",
       {Tap{"データ引き継ぎ"}, Tap{"Panel/Code"}, Type{"SENGOKU777"}, Tap{"送信"}, Tap{"はい"}, Tap{"タイトルへ"}}},
      {"GrantStones", "General", {Hold{"GrantButton"}}},
      {"ChangeGeneral", "General", {Tap{"武将を選ぶ"}, Tap{"第一章"}, Tap{"この武将にする"}}},
      {"TryAndEquip", "Equipment", {Tap{kEquipmentCell}, Tap{"装備する"}}},
      {"TryAndReset", "Equipment", {Tap{kEquipmentCell}, Tap{"元に戻す"}}},
      {"SaveAFavourite", "Equipment", {Tap{"お気に入り"}, Tap{"FavoriteTab(Clone)/Open"}, Tap{"登録する"}}},
      {"TryInTheShop", "PartsBuy", {Tap{kShopCell}}},
      {"BuyAPart", "PartsBuy", {Tap{kShopCell}, Tap{"購入"}, Tap{"コバンで購入"}}},
      {"SellAPart", "PartsShop", {Tap{kShopCell}, Tap{"売却"}, Tap{"承知の上で売却する"}, Tap{"売却する"}}},
      {"BuyAnItem", "ItemShop", {Tap{kShopCell}, Tap{"購入する"}}},
  };
}

class ActionReplyFaults : public ReplyFaults, public testing::WithParamInterface<Action> {
 protected:
  // Plays the gestures for as long as their controls come, and gives the target of the first that did not.
  std::optional<std::string> Play(const std::vector<Gesture>& gestures) {
    for (const Gesture& gesture : gestures) {
      if (const char* target = TargetOf(gesture); target && !WaitForControl(target)) return target;
      std::visit(
          [this](const auto& each) {
            using Kind = std::decay_t<decltype(each)>;
            if constexpr (std::is_same_v<Kind, gesture::Tap>) Tap(each.target);
            if constexpr (std::is_same_v<Kind, gesture::Hold>) {
              Press(PointOf(each.target));
              StepSeconds(kSecondsOfAHold);
              Release();
            }
            if constexpr (std::is_same_v<Kind, gesture::Type>) Type(each.text);
          },
          gesture);
      Step();
    }
    return std::nullopt;
  }
};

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
    Begin(action.scene, fault, start);
    ASSERT_EQ(replies.size(), start) << "the screen's start asked otherwise than when it was recorded";
    Play(action.gestures);  // A broken reply may well lead elsewhere.
    ExpectAWayOn(fromLine);
  }
}

INSTANTIATE_TEST_SUITE_P(Taps, ActionReplyFaults, testing::ValuesIn(Actions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
