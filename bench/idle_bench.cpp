#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "app/frame_pace.h"
#include "engine/scene/scenes.h"
#include "foundation/core/scene_names.h"
#include "gear/shops/shop_scenes.h"
#include "platform/desktop/desktop.h"
#include "process_usage.h"
#include "support/dev_server.h"
#include "support/journey/driver.h"
#include "support/virtual_display.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Time for what a screen does when it opens before it is watched. A page rests ten seconds after it has loaded, and it
// has loaded when the screen is quiet: the first sample ends before then.
constexpr milliseconds kSettling{2000};
constexpr milliseconds kSample{6000};
// Past the time after which a screen of decoration that nobody touches shows fewer frames, and a page rests.
constexpr auto kCalm = app::FramePace::kCalmAfter + milliseconds(500);
constexpr char kBrowser[] = "QtWebEngine";

struct CoreShares {
  double game = 0;     // The game's process, all of its threads.
  double browser = 0;  // The browser's processes, which draw the pages.
};

// The share of one core, in percent, over that many real seconds of play as the program plays.
CoreShares Watch(journey::Driver& driver, milliseconds realTime) {
  const double game = bench::OwnUsage().cpuSeconds;
  const double browser = bench::DescendantsCpuSeconds(kBrowser);
  const auto start = Clock::now();
  driver.PlayAlone(realTime);
  const double passed = std::chrono::duration<double>(Clock::now() - start).count();
  return {.game = 100 * (bench::OwnUsage().cpuSeconds - game) / passed,
          .browser = 100 * (bench::DescendantsCpuSeconds(kBrowser) - browser) / passed};
}

// A screen that a player may leave open, reached as a returning player with every bundle, then left alone in a real
// window: what it takes while it is lively, and once it has calmed.
void IdleScreen(benchmark::State& state, const std::function<void(journey::Driver&)>& reach) {
  std::optional<support::VirtualDisplay> display;
  if (support::VirtualDisplay::IsAvailable()) display.emplace();
  platform::Desktop desktop(display ? platform::Desktop::Display::Real : platform::Desktop::Display::Offscreen);
  journey::Driver driver(desktop, {});
  for ([[maybe_unused]] auto run : state) {
    reach(driver);
    driver.WaitForQuiet();
    const auto reached = Clock::now();
    const std::string shown = engine::Scenes().ActiveName();
    driver.PlayAlone(kSettling);
    const CoreShares lively = Watch(driver, kSample);
    const auto calmed = std::max(desktop.LastInput(), reached) + kCalm;
    driver.PlayAlone(std::chrono::duration_cast<milliseconds>(calmed - Clock::now()));
    const CoreShares calm = Watch(driver, kSample);
    if (engine::Scenes().ActiveName() != shown) {
      state.SkipWithError("the screen did not stay");
      return;
    }
    state.counters["idle_core_percent"] = calm.game;
    state.counters["browser_core_percent"] = calm.browser;
    state.counters["lively_core_percent"] = lively.game;
    state.counters["lively_browser_core_percent"] = lively.browser;
  }
  state.counters["real_window"] = display ? 1 : 0;
}

void IdleMain(benchmark::State& state) {
  IdleScreen(state, [](journey::Driver& driver) { driver.LaunchToMain(); });
}
BENCHMARK(IdleMain)->Iterations(1)->Unit(benchmark::kSecond);

void IdleEquipment(benchmark::State& state) {
  IdleScreen(state, [](journey::Driver& driver) {
    driver.LaunchToMain();
    driver.LoadScene(std::string(gear::scenes::kEquipment));
  });
}
BENCHMARK(IdleEquipment)->Iterations(1)->Unit(benchmark::kSecond);

// The matching room, full, before the player says they are ready: the server holds it there.
void IdleRoom(benchmark::State& state) {
  IdleScreen(state, [](journey::Driver& driver) {
    driver.Server().Post("switches", {{"matchHolds", {"matching"}}});
    driver.LaunchToRoom("showcase-bench");
  });
}
BENCHMARK(IdleRoom)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
