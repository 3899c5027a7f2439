#include <benchmark/benchmark.h>

#include <algorithm>
#include <exception>
#include <string>

#include "engine/scene/scenes.h"
#include "foundation/core/scene_names.h"
#include "platform/desktop/desktop.h"
#include "support/journey/driver.h"

namespace {

constexpr double kMillisecondsPerSecond = 1000;

// Each scene that the game knows, loaded from "Main" as a returning player with every bundle: the game's own time in
// the frame that builds it and the one that starts its components. Painting is not in it.
void SceneBuild(benchmark::State& state) {
  platform::Desktop desktop(platform::Desktop::Display::Offscreen);
  journey::Driver driver(desktop, {});
  double slowest = 0;
  for ([[maybe_unused]] auto run : state) {
    driver.LaunchToMain();
    for (const std::string& name : engine::Scenes().Names()) {
      engine::Scenes().Load(name);
      driver.Frames(1);
      double cost = driver.LastFrameCost().update;
      driver.Frames(1);
      cost += driver.LastFrameCost().update;
      state.counters[name + "_ms"] = cost * kMillisecondsPerSecond;
      slowest = std::max(slowest, cost);
      try {
        engine::Scenes().Load(scenes::kMain);
        driver.WaitForScene(scenes::kMain);
        driver.WaitForQuiet();
      } catch (const std::exception& error) {
        state.SkipWithError((std::string("no way back to \"Main\" after \"") + name + "\": " + error.what()).c_str());
        return;
      }
    }
  }
  state.counters["slowest_ms"] = slowest * kMillisecondsPerSecond;
}
BENCHMARK(SceneBuild)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
