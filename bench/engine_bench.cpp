/*
 * Times the engine's own work on a crowded scene, on a headless platform. The scene is built once,
 * before the timed loop; each iteration then advances the game by one fixed step and collects its
 * draw list, so the motion does not depend on the machine's speed.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/resources.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/tween/tween.h"
#include "support/headless/headless_platform.h"

namespace {

constexpr int kGroups = 200;
constexpr int kObjectsPerGroup = 10;

// Is always in the middle of a sequence and of a tween.
class Pacer : public Component {
  void OnStart() override { Run(Pace()); }

  Sequence Pace() {
    for (float way = 1;; way = -way) co_await Tween::MoveBy(Object(), {way, 0, 0});
  }
};

// Everything up to painting, for 2,000 sprites of which all move.
void BusyFrame(benchmark::State& state) {
  support::HeadlessPlatform phone;
  Runtime runtime(phone.Services(), 1);
  SceneObject::Create("Camera").Add<Camera>()->Object().SetPosition({0, 0, -20});
  const Sprite petal = Resources::LoadSprite("Theme/Petal");
  for (int i = 0; i < kGroups; ++i) {
    auto& group = SceneObject::Create("Group");
    group.SetPosition({0, static_cast<float>(i) / kGroups, static_cast<float>(i % 7)});
    group.Add<Pacer>();
    group.Add<SpriteRenderer>(petal);
    // Starts at 1 because the group carries a sprite itself: 200 groups of one parent and nine
    // children make 2,000, and the Pacer on the parent moves its children too.
    for (int j = 1; j < kObjectsPerGroup; ++j) group.AddChild("Petal").Add<SpriteRenderer>(petal);
  }
  for ([[maybe_unused]] auto frame : state) {
    runtime.Frame(Time::kFrameSeconds);
    state.counters["quads"] = static_cast<double>(runtime.Draw().quads.size());
  }
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
