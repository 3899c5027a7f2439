#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time.h"
#include "engine/scene/find.h"
#include "foundation/core/scene_names.h"
#include "platform/desktop/desktop.h"
#include "process_usage.h"
#include "support/folders.h"
#include "support/journey/driver.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The server's own waits are gone, so the game may run as fast as it can.
constexpr float kUnboundedSpeed = 1e6f;
constexpr int kUsualRounds = 12;
constexpr int kMatches = 20;
constexpr int kShortMatchRounds = 1;
constexpr std::string_view kResultPageLine = "合の戦い";

// What a match took from its room to the result, in game time and in real time.
struct MatchTime {
  double played = 0;
  double real = 0;
};

// The dev server keeps the pictures that it draws in the user's cache, where an earlier run leaves them. While one of
// these is being made, a dev server that starts keeps them in an empty folder of its own instead, as on a machine where
// it has never run.
class EmptyPictureCache {
 public:
  explicit EmptyPictureCache(bool isWanted) {
    if (!isWanted) return;
    folder_.emplace();
    if (const char* home = std::getenv(kCacheHome)) saved_ = home;
    setenv(kCacheHome, folder_->Path().c_str(), 1);
  }
  // Once the server has started: the game's own caches stay where they are.
  void Restore() const {
    if (!folder_) return;
    if (saved_) {
      setenv(kCacheHome, saved_->c_str(), 1);
    } else {
      unsetenv(kCacheHome);
    }
  }

 private:
  static constexpr const char* kCacheHome = "XDG_CACHE_HOME";
  std::optional<support::TemporaryFolder> folder_;
  std::optional<std::string> saved_;
};

// Offscreen, nothing is shown or heard: the game, its sockets and the dev server's bots, which wait for nothing but
// the clients, so the clock need not keep to real time while the game waits for an answer on a socket.
struct HeadlessGame {
  enum class Pictures { Kept, NoneYet };

  explicit HeadlessGame(int rounds, Pictures pictures = Pictures::Kept)
      : emptyCache(pictures == Pictures::NoneYet), driver(desktop, {}) {
    emptyCache.Restore();
    driver.patience = std::chrono::minutes(10);
    driver.speedWhileConnected = kUnboundedSpeed;
    driver.awaitsSocketAnswers = false;
    driver.Server().Post("switches",
                         {{"matchPace", 0}, {"matchSeed", 1}, {"matchBotsChat", false}, {"matchRounds", rounds}});
    driver.LaunchToMain();
  }

  // As a player does: from my page into a room that bots fill, the match, back to "Main" with the result page, which
  // shows that the match was played to its end, and on to my page.
  MatchTime PlayMatch() {
    driver.Tap("#go-battle");
    driver.Tap("#enter");
    driver.WaitForScene(scenes::kStage);
    const double gameStart = engine::Time::Now();
    const auto start = Clock::now();
    driver.WaitForScene(scenes::kMain);
    const MatchTime took{engine::Time::Now() - gameStart, Seconds(Clock::now() - start).count()};
    driver.WaitFor(kResultPageLine);
    driver.Tap("#home");
    driver.WaitForQuiet();
    return took;
  }

  platform::Desktop desktop{platform::Desktop::Display::Offscreen};
  EmptyPictureCache emptyCache;
  journey::Driver driver;
};

// A whole match with the server's usual limits: how many times faster than a player's clock it runs, for a game's
// first match and for its second, with a fresh dev server that hands out the pictures that an earlier one drew.
void HeadlessMatch(benchmark::State& state) {
  HeadlessGame game(kUsualRounds);
  for ([[maybe_unused]] auto run : state) {
    const MatchTime first = game.PlayMatch();
    const MatchTime took = game.PlayMatch();
    state.counters["first_times_real_time"] = first.played / first.real;
    state.counters["game_s"] = took.played;
    state.counters["real_s"] = took.real;
    state.counters["times_real_time"] = took.played / took.real;
  }
  state.counters["peak_mb"] = bench::OwnUsage().peakMegabytes;
}
BENCHMARK(HeadlessMatch)->Iterations(1)->Unit(benchmark::kSecond);

// The same first match, with a dev server that has never drawn a picture: it draws them as it starts and as they are
// asked for.
void HeadlessMatchDrawingPictures(benchmark::State& state) {
  HeadlessGame game(kUsualRounds, HeadlessGame::Pictures::NoneYet);
  for ([[maybe_unused]] auto run : state) {
    const MatchTime first = game.PlayMatch();
    state.counters["times_real_time"] = first.played / first.real;
  }
}
BENCHMARK(HeadlessMatchDrawingPictures)->Iterations(1)->Unit(benchmark::kSecond);

// One life of many short matches, each back to "Main": what it holds there after the first and after the last.
void RepeatedMatches(benchmark::State& state) {
  HeadlessGame game(kShortMatchRounds);
  for ([[maybe_unused]] auto run : state) {
    game.PlayMatch();
    const int firstObjects = engine::LiveObjectCount();
    const double firstMegabytes = bench::OwnUsage().residentMegabytes;
    for (int match = 1; match < kMatches; ++match) game.PlayMatch();
    const int lastObjects = engine::LiveObjectCount();
    const double lastMegabytes = bench::OwnUsage().residentMegabytes;
    state.counters["matches"] = kMatches;
    state.counters["objects_first"] = firstObjects;
    state.counters["objects_last"] = lastObjects;
    state.counters["mb_first"] = firstMegabytes;
    state.counters["mb_last"] = lastMegabytes;
    state.counters["mb_growth_percent"] = 100 * (lastMegabytes - firstMegabytes) / firstMegabytes;
  }
  state.counters["peak_mb"] = bench::OwnUsage().peakMegabytes;
}
BENCHMARK(RepeatedMatches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
