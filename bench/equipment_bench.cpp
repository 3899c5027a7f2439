/*
 * Measures the slowest single frame of the equipment screen while its long list is rebuilt or
 * scrolled, since one late frame is what a player notices and an average would hide it. Screen
 * loads the scene and answers its request with a made-up reply. Both benchmarks then pass their
 * action to Screen's Frame, which times it together with the update and the drawing, and hand the
 * worst result to Report.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "foundation/net/layout/request_road.h"
#include "gear/common/parts_initializer.h"
#include "gear/equipment/equipment_ui_manager.h"
#include "gear/equipment/layout/equipment_screen.h"
#include "gear/equipment/weapons_display_manager.h"
#include "gear/popups/layout/pop_ups.h"
#include "support/api_replies.h"
#include "support/headless/headless_platform.h"

namespace {

constexpr int kOwnedParts = 1000;
constexpr double kFrameBudgetMs = 1000.0 / 30;

std::string StartReply() {
  std::string items;
  for (int id = 1; id <= kOwnedParts; ++id) {
    // The values cycle at different lengths so that neighbours differ: id 50 gets picture 10, cost
    // 8, level 1, rarity 2, job 3 and 350 for current_ap. As 37 and 500 share no factor, each
    // current_ap from 0 to 499 occurs exactly twice in the thousand.
    items += fmt::format(
        R"({}{{"owned_item_id":{},"item_name":"刀{}","image":"part/{}.png","parts_kind":3,"cost":{},"level":{},)"
        R"("rarity":{},"job_id":{},"is_armable":true,"current_ap":{},"lock_status":"unlock"}})",
        id == 1 ? "" : ",", id, id, id % 40, 3 + id % 9, 1 + id % 50, id % 4, 1 + id % 6, (id * 37) % 500);
  }
  return support::ApiSuccess(fmt::format(
      R"("avatar_url":"","bg_url":"","frame_url":"","resource_url":"http://127.0.0.1:1/images/",)"
      R"("status":{{"cost":20,"max_cost":30,"cost_card":4,"max_cost_card":10}},"item":[{}],)"
      R"("equip":[{{"position_id":30,"owned_item_id":1,"cost":3,"image":"part/1.png"}}],"select_category":"weapon",)"
      R"("category":[{{"category_type":"weapon","category_name":"武具"}}],)"
      R"("parts_kind":[{{"parts_kind":3,"parts_kind_name":"右手","position_id":30}},)"
      R"({{"parts_kind":3,"parts_kind_name":"左手","position_id":31}}])",
      items));
}

// The equipment screen with a thousand owned swords, built and shown.
struct Screen {
  // Must stay declared before the runtime, which is built from its services and is destroyed
  // first.
  support::HeadlessPlatform phone;
  Runtime runtime{phone.Services(), 1};

  Screen() {
    gear::RegisterTemplates();
    Scenes().Register("Equipment", [](SceneObject& scene) {
      gear::BuildEquipmentScreen(scene, BuildRequestRoad(scene), BuildCallBackPopup(scene));
    });
    Scenes().Load("Equipment");
    // The scene needs frames to send its request before the reply below can be given to it, and
    // more frames afterwards to take the reply in.
    Frames(2);
    phone.http.Waiting("/api/equip").Reply(StartReply());
    Frames(3);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // In milliseconds, with whatever `before` does in it, as a tap's handler would.
  double Frame(const std::function<void()>& before = {}) {
    // Moves the phone's clock on before the stopwatch starts, so this is not part of the measured
    // frame.
    phone.Advance(Time::kFrameSeconds);
    const auto start = std::chrono::steady_clock::now();
    if (before) before();
    runtime.Frame(Time::kFrameSeconds);
    runtime.Draw();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  Ref<WeaponsDisplayManager> List() const { return engine::FindComponent<WeaponsDisplayManager>(); }
};

void Report(benchmark::State& state, double worst) {
  state.counters["worst_frame_ms"] = worst;
  state.counters["budget_ms"] = kFrameBudgetMs;
}

// A change of parts kind sorts the thousand again and builds the first load of cells, in one frame.
void BuildList(benchmark::State& state) {
  Screen screen;
  const auto kinds = engine::FindComponent<PartsInitializer>();
  double worst = 0;
  int side = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Goes 1, 0, 1, 0, so that two iterations in a row never pick the same entry.
    side = 1 - side;
    const auto node = kinds->getPartsKind().at(static_cast<std::size_t>(side));
    worst = std::max(worst, screen.Frame([&] {
      kinds->partsButtonCarousel->toCenter(node);
      node->Pickup();
    }));
  }
  state.counters["items"] = static_cast<double>(screen.List()->intMaxCount);
  Report(state, worst);
}
BENCHMARK(BuildList)->Unit(benchmark::kMillisecond);

// Scrolling to the end of the row appends the next load; a frame of it is measured, and the row starts afresh when
// everything has cells.
void ScrollList(benchmark::State& state) {
  Screen screen;
  const auto list = screen.List();
  double worst = 0;
  int most = 0;
  for ([[maybe_unused]] auto iteration : state) {
    if (list->intPage > list->intMaxCount) {
      state.PauseTiming();
      // Neither this restart nor its two frames count, in the benchmark's time or in the worst
      // frame.
      engine::FindComponent<EquipmentUIManager>()->changePartsKind();
      screen.Frames(2);
      state.ResumeTiming();
    }
    worst = std::max(worst, screen.Frame([&] { list->ScrollView->SetNormalizedPosition({1, 0.5f}); }));
    // Keeps the maximum because the restart above shortens the row again.
    most = std::max(most, static_cast<int>(list->Cells().size()));
  }
  state.counters["most_cells"] = most;
  Report(state, worst);
}
BENCHMARK(ScrollList)->Unit(benchmark::kMillisecond);

}  // namespace
