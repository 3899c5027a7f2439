/*
 * Drives the game's screens against a dev server, so that a test can break a reply and see whether
 * the player can still go on. Begin brings up a server and a scene, Play performs gestures there,
 * and ExpectAWayOn judges the screen that results. Meanwhile the handler set in the constructor
 * records the API's replies and hands each to onApiReply. The index it gives counts from the last
 * Begin, so a fault meets its reply only if the same gestures lead to the same requests in the
 * same order.
 */
#include "app/screen_faults.h"

#include <algorithm>

#include "engine/net/url.h"
#include "engine/scene/scenes.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/scene_names.h"
#include "support/bundles.h"

namespace screen_faults {
namespace {

constexpr double kSecondsToSettle = 4;
constexpr double kSecondsForAControl = 5;
constexpr double kSecondsOfAHold = 0.5;
constexpr double kPollSeconds = 0.1;
constexpr auto kGuidesClose = "心得た";
// What the screens show while they wait on the server.
constexpr const char* kIndicators[] = {"通信中", "データ確認中"};
// The tutorial's message when its request fails; its button leads to My page.
constexpr auto kTutorialFailed = "通信エラーが発生しました";
// The API, and the tutorial's own request.
constexpr std::string_view kApis[] = {"/api/", "/internal/"};
// The tutorial's narrator reads on at a tap beside its balloon, up to the greeting that it asks the player to send.
constexpr engine::Vec2 kBesideTheNarrator{375, 700};
constexpr auto kTheFirstAsk = "こんにちは〜";
constexpr int kMostTapsToTheFirstAsk = 30;
constexpr double kSecondsATap = 0.5;

// Null for Type, which has no target: its text goes to the field that a Tap before it has chosen.
const char* TargetOf(const Gesture& gesture) {
  if (const auto* tap = std::get_if<gesture::Tap>(&gesture)) return tap->target;
  if (const auto* hold = std::get_if<gesture::Hold>(&gesture)) return hold->target;
  return nullptr;
}

}  // namespace

// The names become parts of test names, so they must be unique and made of letters, digits and
// underscores. An empty scene stays on the title, where Begin loads nothing further. Each action
// has to ask the API for something, or its test fails for want of a reply to break.
std::vector<Action> Actions() {
  using gesture::Hold, gesture::Tap, gesture::Type;
  constexpr auto kEquipmentCell = "Grid(Clone)/Cell(Clone)";
  constexpr auto kShopCell = "Grid/Cell";
  constexpr auto kFavourite = "FavoriteTab(Clone)/Open";
  return {
      {"Start", "", {Tap{"StartButton"}}},
      {"HandOver",
       "",
       {Tap{"データ引き継ぎ"}, Tap{"Panel/Code"}, Type{"SENGOKU777"}, Tap{"送信"}, Tap{"はい"}, Tap{"タイトルへ"}}},
      {"GrantStones", "General", {Hold{"GrantButton"}}},
      {"ChangeGeneral", "General", {Tap{"武将を選ぶ"}, Tap{"豊臣秀吉"}, Tap{"この武将にする"}}},
      {"TryAndEquip", "Equipment", {Tap{kEquipmentCell}, Tap{"装備する"}}},
      {"TryAndReset", "Equipment", {Tap{kEquipmentCell}, Tap{"元に戻す"}}},
      {"DyeATrial", "Equipment", {Tap{kEquipmentCell}, Tap{"NameBar/Palette/Colors/Color2"}}},
      {"LockAPart", "Equipment", {Tap{"鍵"}, Tap{kEquipmentCell}}},
      {"SaveAFavourite", "Equipment", {Tap{"お気に入り"}, Tap{kFavourite}, Tap{"登録する"}}},
      {"KeepAFavourite",
       "Equipment",
       {Tap{"お気に入り"}, Tap{kFavourite}, Tap{"登録する"}, Tap{"お気に入り"}, Tap{kFavourite}, Tap{"名前を変える"},
        Tap{"FavoriteReName/Panel/Name"}, Type{"春の陣"}, Tap{"変更する"}, Tap{"閉じる"}, Tap{"合戦用に登録"},
        Tap{"閉じる"}, Tap{"この装いに着替える"}}},
      {"TryInTheShop", "PartsBuy", {Tap{kShopCell}}},
      {"BuyAPart", "PartsBuy", {Tap{kShopCell}, Tap{"購入"}, Tap{"コバンで購入"}}},
      {"SellAPart", "PartsShop", {Tap{kShopCell}, Tap{"売却"}, Tap{"承知の上で売却する"}, Tap{"売却する"}}},
      {"BuyAnItem", "ItemShop", {Tap{kShopCell}, Tap{"購入する"}}},
  };
}

ScreenFaults::ScreenFaults() {
  log.AllowError("");
  // The dev server answers everything, the pictures and the story's files too; only the API's replies are heard.
  phone.http.On("*", [this](support::Exchange& exchange) {
    if (std::ranges::none_of(kApis, [&](std::string_view api) { return exchange.path.starts_with(api); })) {
      exchange.response = Fetched(exchange.request);
      return;
    }
    exchange.response = server->Send(exchange.request);
    const std::size_t index = replies.size();
    // Recorded before the hook runs, so `replies` keeps the server's own body even when the hook
    // breaks the one that the game receives.
    replies.push_back({exchange.path, exchange.response->body});
    if (onApiReply) onApiReply(exchange, index);
  });
}

void ScreenFaults::Begin(std::string_view scene) {
  // On ports of its own: another program may have taken the last server's since.
  server.reset();
  // Takes the server that the last Begin started ahead of time, then starts the next one, which
  // can come up while this run plays. The first Begin has no spare and makes its own; either way
  // WaitUntilUp has to come before the launch.
  server = spare_ ? std::move(spare_) : std::make_unique<support::DevServer>(support::DevServer::Unwaited{});
  spare_ = std::make_unique<support::DevServer>(support::DevServer::Unwaited{});
  server->WaitUntilUp();
  if (onServerStarted) onServerStarted();
  // Cleared before the launch, so index 0 is the first API request of this run.
  replies.clear();
  Launch();
  if (!scene.empty()) {
    support::InstallBundles();
    LoadScene(scene);
    Norvet::Common::FadeManager::Release();  // The title has drawn the curtain.
  }
  StepSeconds(kSecondsToSettle);
  // A guide may lie over the scene and has to be closed before the gestures. Sees is asked first,
  // so a scene without one does not spend the 5 seconds that WaitForControl may take.
  if (Sees(kGuidesClose) && WaitForControl(kGuidesClose)) {
    Tap(kGuidesClose);
    StepSeconds(1);
  }
}

// Gives the first target that never became tappable and leaves the remaining gestures unplayed, or
// nothing when all were played.
std::optional<std::string> ScreenFaults::Play(const std::vector<Gesture>& gestures) {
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
    // Lets the screen react before the next gesture looks for its target.
    Step();
  }
  return std::nullopt;
}

// Requests with a form go to the server each time. The others are answered from memory, kept by
// path and query without host and port: each Begin has a server on other ports, and the same
// picture asked of two of them is still one entry.
platform::HttpResponse ScreenFaults::Fetched(const platform::HttpRequest& request) {
  if (request.form) return server->Send(request);
  const auto url = engine::Url::Parse(request.url);
  const std::string address = url ? url->path + "?" + url->query : request.url;
  if (const auto kept = fetched_.find(address); kept != fetched_.end()) return kept->second;
  platform::HttpResponse response = server->Send(request);
  // A failed fetch is not kept, so the next request for it tries the server again.
  if (response.error.empty()) fetched_.emplace(address, response);
  return response;
}

// Looks before each tap, so it does not tap on past the greeting. At most 30 taps of 0.5 s make 15
// s of play, and the last look covers the final tap.
bool ScreenFaults::TutorialReadsOn() {
  for (int taps = 0; taps < kMostTapsToTheFirstAsk; ++taps) {
    if (CanTap(kTheFirstAsk)) return true;
    Tap(kBesideTheNarrator);
    StepSeconds(kSecondsATap);
  }
  return CanTap(kTheFirstAsk);
}

bool ScreenFaults::WaitForControl(std::string_view target) {
  // Counts whole polls instead of adding up tenths, which would gather rounding errors: 5 s at 0.1
  // s make 50 looks.
  for (int polls = 0; polls * kPollSeconds < kSecondsForAControl; ++polls) {
    if (CanTap(target)) return true;
    StepSeconds(kPollSeconds);
  }
  return false;
}

// Lets the screen settle first, so an indicator still seen after 4 s counts as stuck. Only log
// lines from `fromLine` on are judged, because one test plays many faults and an exception should
// be charged to the fault that caused it.
void ScreenFaults::ExpectAWayOn(std::size_t fromLine) {
  StepSeconds(kSecondsToSettle);
  for (const char* indicator : kIndicators)
    EXPECT_FALSE(Sees(indicator)) << "behind \"" << indicator << "\" in " << engine::Scenes().ActiveName();
  const std::string scene(engine::Scenes().ActiveName());
  // Once its failure message shows, the tutorial has a button and is judged like the other
  // screens.
  if (scene == scenes::kTutorial && !Sees(kTutorialFailed)) {
    EXPECT_TRUE(TutorialReadsOn()) << "the narrator does not read on to \"" << kTheFirstAsk << "\" with\n"
                                   << support::DescribeScreen();
  } else {
    // My page's way on is its page.
    EXPECT_TRUE(scene == scenes::kMain || support::CanTapAnything()) << "nothing to tap in " << scene << " with\n"
                                                                     << support::DescribeScreen();
  }
  const auto& lines = log.Lines();
  // The min keeps the start inside the list when `fromLine` lies beyond its end; then no line is
  // counted.
  EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(std::min(fromLine, lines.size())), lines.end(),
                          [](const auto& line) { return line.text.starts_with("Exception: "); }),
            0);
}

}  // namespace screen_faults
