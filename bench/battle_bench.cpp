#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "battle/rules/battle_link.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/picture_work.h"
#include "process_usage.h"
#include "support/child_process.h"
#include "support/folders.h"
#include "support/journey/driver.h"
#include "support/virtual_display.h"

namespace {

constexpr double kMillisecond = 1e-3;
constexpr double kFrameBudget = engine::Time::kFrameSeconds;

constexpr double kScreenWidth = 750;
constexpr double kScreenHeight = 1334;

double AreaOf(const platform::Quad& quad) {
  double twice = 0;
  for (std::size_t i = 0; i < quad.corners.size(); ++i) {
    const auto& a = quad.corners[i].position;
    const auto& b = quad.corners[(i + 1) % quad.corners.size()].position;
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::abs(twice) / 2;
}

// Only what lies on the screen is painted: the share of the quad's bounds that does, as a good enough guess.
double ShareOnScreen(const platform::Quad& quad) {
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, [](const auto& c) { return c.position.x; });
  const auto [bottom, top] = std::ranges::minmax(quad.corners, {}, [](const auto& c) { return c.position.y; });
  const double width = right.position.x - left.position.x;
  const double height = top.position.y - bottom.position.y;
  if (width <= 0 || height <= 0) return 0;
  const double seenWidth = std::min<double>(right.position.x, kScreenWidth) - std::max<double>(left.position.x, 0);
  const double seenHeight = std::min<double>(top.position.y, kScreenHeight) - std::max<double>(bottom.position.y, 0);
  return std::max(0.0, seenWidth) * std::max(0.0, seenHeight) / (width * height);
}

// How many times over the frame's quads cover the screen.
double Overdraw(const platform::DrawList& list) {
  double area = 0;
  for (const auto& quad : list.quads) area += AreaOf(quad) * ShareOnScreen(quad);
  return area / (kScreenWidth * kScreenHeight);
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  const auto place = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
  return values[place];
}

// The time that all of the process's threads have run, which the machine's load hardly changes.
double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// From the action turn's countdown to the next turn's: its input, if any, its replay and the start of the next phase.
bool IsInTheActionTurn() {
  const TurnState& turns = BattleLink::Turns();
  return turns.clientCurrentTurn == kActionTurn &&
         (turns.clientPhase == GroupBattlePhase::StartCountdown || turns.clientPhase == GroupBattlePhase::EndCountdown);
}

// The dev server's heaviest scripted turn: ten participants, four deadlies, skills and a blast that each strike all
// five foes and a castle with every read-out, in a window of the screen's own size. Every frame of the turn is timed,
// from the one whose update begins it to the one whose update ends it; the bundles are on the device but used for the
// first time.
void HeaviestScriptedTurn(benchmark::State& state) {
  std::optional<support::VirtualDisplay> display;
  if (support::VirtualDisplay::IsAvailable()) display.emplace();
  platform::Desktop desktop(display ? platform::Desktop::Display::Real : platform::Desktop::Display::Offscreen);
  journey::Driver driver(desktop, {.window = app::WindowSize{.width = static_cast<int>(kScreenWidth),
                                                             .height = static_cast<int>(kScreenHeight)}});
  driver.patience = std::chrono::minutes(5);
  driver.Server().Post("switches", {{"matchPace", 0}, {"matchBotsChat", false}, {"showcaseScenes", {"melee"}}});

  std::vector<double> updates;
  std::vector<double> paints;
  std::vector<double> overdraws;
  std::vector<double> quads;
  std::vector<double> frames;
  std::vector<double> frameCpus;
  double cpuSeconds = 0;
  int madeInFrames = 0;
  int textsMadeInFrames = 0;
  for ([[maybe_unused]] auto run : state) {
    driver.LaunchToRoom("showcase-bench");
    const auto deadline = std::chrono::steady_clock::now() + driver.patience;
    bool hasBegun = false;
    bool hasEnded = false;
    while (!hasEnded) {
      if (driver.HasQuit() || std::chrono::steady_clock::now() > deadline) {
        state.SkipWithError("the action turn did not come and end");
        break;
      }
      const double cpuAtStart = ProcessCpuSeconds();
      const double usageAtStart = bench::OwnUsage().cpuSeconds;
      const int madeAtStart = platform::desktop::PicturesMadeOnTheSpot();
      const int textsAtStart = platform::desktop::TextsMadeOnTheSpot();
      driver.Frames(1);
      // The window paints when the desktop's events are handled; it is done here, so that it is timed.
      const auto start = std::chrono::steady_clock::now();
      desktop.HandleEvents();
      const std::chrono::duration<double> paint = std::chrono::steady_clock::now() - start;
      // The frames of the move turn are not timed; the one whose update ends the action turn is.
      hasBegun = hasBegun || IsInTheActionTurn();
      if (!hasBegun) continue;
      hasEnded = !IsInTheActionTurn();
      const auto cost = driver.LastFrameCost();
      updates.push_back(cost.update);
      paints.push_back(paint.count());
      frames.push_back(cost.update + cost.present + paint.count());
      frameCpus.push_back(ProcessCpuSeconds() - cpuAtStart);
      cpuSeconds += bench::OwnUsage().cpuSeconds - usageAtStart;
      madeInFrames += platform::desktop::PicturesMadeOnTheSpot() - madeAtStart;
      textsMadeInFrames += platform::desktop::TextsMadeOnTheSpot() - textsAtStart;
      overdraws.push_back(Overdraw(driver.LastDrawList()));
      quads.push_back(static_cast<double>(driver.LastDrawList().quads.size()));
    }
    driver.CloseGame();
  }
  // The work that a frame costs, on all of the game's threads, whatever the machine's load.
  state.counters["cpu_ms_per_frame"] = cpuSeconds / static_cast<double>(frames.size()) / kMillisecond;
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["p99_update_ms"] = Percentile(updates, 0.99) / kMillisecond;
  state.counters["p99_paint_ms"] = Percentile(paints, 0.99) / kMillisecond;
  state.counters["p50_frame_ms"] = Percentile(frames, 0.5) / kMillisecond;
  state.counters["p99_frame_ms"] = Percentile(frames, 0.99) / kMillisecond;
  state.counters["p50_frame_cpu_ms"] = Percentile(frameCpus, 0.5) / kMillisecond;
  state.counters["p99_frame_cpu_ms"] = Percentile(frameCpus, 0.99) / kMillisecond;
  state.counters["max_frame_ms"] = Percentile(frames, 1) / kMillisecond;
  state.counters["dropped"] =
      static_cast<double>(std::ranges::count_if(frames, [](double frame) { return frame > kFrameBudget; }));
  state.counters["p50_overdraw"] = Percentile(overdraws, 0.5);
  state.counters["p99_overdraw"] = Percentile(overdraws, 0.99);
  state.counters["p99_quads"] = Percentile(quads, 0.99);
  state.counters["real_window"] = display ? 1 : 0;
  // Pictures whose pixels a frame waited for: those of files that the turn shows for the first time, as its bundles'
  // cut-ins, card, aura and hits, are made ready before it, and a change of size is made on another thread. A text
  // that is new, as a read-out's, is laid out and rasterised in the frame that first shows it.
  state.counters["files_made_in_frames"] = madeInFrames - textsMadeInFrames;
  state.counters["texts_made_in_frames"] = textsMadeInFrames;
  state.counters["peak_mb"] = bench::OwnUsage().peakMegabytes;
}
BENCHMARK(HeaviestScriptedTurn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
