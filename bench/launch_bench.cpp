#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "app/frame_pace.h"
#include "engine/scene/scenes.h"
#include "foundation/core/scene_names.h"
#include "platform/desktop/desktop.h"
#include "process_usage.h"
#include "support/child_process.h"
#include "support/dev_server.h"
#include "support/folders.h"
#include "support/journey/driver.h"
#include "support/virtual_display.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kMillisecondsPerSecond = 1000;
// Long enough for the title to have asked the server all that it asks, and to stand waiting for the player.
constexpr std::chrono::seconds kSettling{8};
constexpr std::chrono::seconds kIdleSample{10};
// Before it calms, the title in its window is watched from then: by that time it costs what it costs later.
constexpr std::chrono::seconds kWindowSettling{6};
// After this long without input, a screen of decoration shows fewer frames; the game starts a little after its process.
constexpr std::chrono::seconds kCalm = app::FramePace::kCalmAfter;
constexpr std::chrono::milliseconds kCalmMargin{500};
constexpr int kFramesPerSecond = 30;

std::string Game() { return (support::BuildFolder() / "vexa").string(); }

// The share of one core, in percent, that the process takes from now until `end`; negative if it has ended.
double CoreShareOf(pid_t process, Clock::time_point end) {
  const bench::ProcessUsage before = bench::UsageOf(process);
  const auto start = Clock::now();
  std::this_thread::sleep_until(end);
  const bench::ProcessUsage after = bench::UsageOf(process);
  if (before.peakMegabytes == 0 || after.peakMegabytes == 0) return -1;
  return 100 * (after.cpuSeconds - before.cpuSeconds) / Seconds(Clock::now() - start).count();
}

app::AppOptions OptionsFor(const support::DevServer& server) {
  app::AppOptions options;
  options.server = server.Host();
  options.gamePort = server.GamePort();
  options.chatPort = server.ChatPort();
  return options;
}

// From nothing to the end of the program's own code: loading it and its libraries, and its static set-up. The game
// prints its usage and ends, which closes its output.
double SecondsToLoadTheProgram() {
  const auto start = Clock::now();
  support::ChildProcess game({Game(), "--help"});
  while (game.ReadLine()) {
  }
  return Seconds(Clock::now() - start).count();
}

// As the program does at launch: the window system, the platform and the game, then its first frame, painted. The
// server is already up, as a player's would be.
void FirstTitleFrame(benchmark::State& state) {
  std::optional<support::VirtualDisplay> display;
  if (support::VirtualDisplay::IsAvailable()) display.emplace();
  const support::DevServer server;
  for ([[maybe_unused]] auto run : state) {
    const double loading = SecondsToLoadTheProgram();
    const auto start = Clock::now();
    platform::Desktop desktop(display ? platform::Desktop::Display::Real : platform::Desktop::Display::Offscreen);
    journey::Driver driver(desktop, OptionsFor(server));
    driver.Launch();
    desktop.HandleEvents();  // The window paints what it was given.
    const double firstFrame = Seconds(Clock::now() - start).count();
    if (engine::Scenes().ActiveName() != scenes::kTitle || driver.LastDrawList().quads.empty()) {
      state.SkipWithError("the first frame is not the title's");
      return;
    }
    state.counters["load_ms"] = loading * kMillisecondsPerSecond;
    state.counters["first_frame_ms"] = firstFrame * kMillisecondsPerSecond;
    state.counters["launch_ms"] = (loading + firstFrame) * kMillisecondsPerSecond;
    driver.CloseGame();
  }
  state.counters["real_window"] = display ? 1 : 0;
}
BENCHMARK(FirstTitleFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game itself, in its own window, left alone on the title of a fresh install once it has settled: the share of
// one core that it takes, and what it holds in memory. Once nobody has touched it for a while, it shows fewer frames of
// the title's decoration: what it takes before then is measured too.
void IdleTitle(benchmark::State& state) {
  std::optional<support::VirtualDisplay> display;
  if (support::VirtualDisplay::IsAvailable()) display.emplace();
  const support::DevServer server;
  const support::TemporaryFolder data;
  for ([[maybe_unused]] auto run : state) {
    support::ChildProcess game({Game(), "--server", server.Host(), "--game-port", std::to_string(server.GamePort()),
                                "--chat-port", std::to_string(server.ChatPort()), "--data-dir", data.Path().string()});
    const auto launched = Clock::now();
    std::this_thread::sleep_until(launched + kWindowSettling);
    const double lively = CoreShareOf(game.Id(), launched + kCalm - kCalmMargin);
    std::this_thread::sleep_until(launched + kCalm + kCalmMargin);
    const double calm = CoreShareOf(game.Id(), Clock::now() + kIdleSample);
    const bench::ProcessUsage after = bench::UsageOf(game.Id());
    if (lively < 0 || calm < 0 || after.peakMegabytes == 0) {
      state.SkipWithError("the game ended before it was measured");
      return;
    }
    state.counters["idle_core_percent"] = calm;
    state.counters["lively_core_percent"] = lively;
    state.counters["peak_mb"] = after.peakMegabytes;
  }
  state.counters["real_window"] = display ? 1 : 0;
}
BENCHMARK(IdleTitle)->Iterations(1)->Unit(benchmark::kSecond);

// The same title, offscreen: the game's own work in its frames, without the painting, as a share of one core.
void IdleTitleWork(benchmark::State& state) {
  platform::Desktop desktop(platform::Desktop::Display::Offscreen);
  journey::Driver driver(desktop, {});
  for ([[maybe_unused]] auto run : state) {
    driver.Launch();
    driver.WaitForQuiet();
    driver.Seconds(static_cast<float>(kSettling.count()));
    double work = 0;
    const int frames = kFramesPerSecond * static_cast<int>(kIdleSample.count());
    for (int frame = 0; frame < frames; ++frame) {
      driver.Frames(1);
      work += driver.LastFrameCost().update + driver.LastFrameCost().present;
    }
    if (engine::Scenes().ActiveName() != scenes::kTitle) {
      state.SkipWithError("the title did not stay");
      return;
    }
    state.counters["work_core_percent"] = 100 * work / static_cast<double>(kIdleSample.count());
  }
}
BENCHMARK(IdleTitleWork)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
