// Soaks every scene in random taps: whatever the fingers press, nothing crashes and no exception goes uncaught.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "debug/tapper/default_debug_tapper.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/scene_names.h"
#include "support/bundles.h"
#include "support/dev_server.h"
#include "support/game_test.h"

namespace {

// Short in `./check`; VEXA_RANDOM_TAPS sets the count of the long run.
constexpr int kShortRunTaps = 400;
constexpr double kSecondsPerCheck = 1;
constexpr double kLimitSeconds = 3600;

int TapsToPlay() {
  const char* given = std::getenv("VEXA_RANDOM_TAPS");
  return given ? std::atoi(given) : kShortRunTaps;
}

// The game's own tapper, which also counts the strokes it has begun.
class CountingTapper : public Palvo::DefaultDebugTapper {
 public:
  int strokes = 0;

 protected:
  void UpdateTap(int finger) override {
    ++strokes;
    DefaultDebugTapper::UpdateTap(finger);
  }
};

class RandomTaps : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  RandomTaps() {
    options.buildType = "debug";
    // Every request is the dev server's, so that each screen opens with its real contents: the API, the tutorial's
    // and the debug tools' own requests, the pictures and the story's files.
    phone.http.On("*", [this](support::Exchange& exchange) { exchange.response = server.Send(exchange.request); });
    // A random press leads anywhere and may be refused on the way: only a crash or an exception is a fault.
    log.AllowError("");
  }

  // The scene as a player finds it: the title and the download as the game starts, any other with every bundle on
  // the device, since a screen that finds one missing sends the player back to the title.
  void Enter(std::string_view scene) {
    if (scene == scenes::kTitle || scene == scenes::kDownload) return Launch(scene);
    Launch();
    support::InstallBundles();
    Open(scene);
  }
  void Open(std::string_view scene) {
    LoadScene(scene);
    Norvet::Common::FadeManager::Release();  // The title has drawn the curtain.
  }

  support::DevServer server;
};

TEST_P(RandomTaps, NoneCrashesTheSceneOrGoesUncaught) {
  const std::string scene = GetParam();
  engine::Random::Seed(20261229);
  Enter(scene);
  auto& holder = SceneObject::Create("RandomTapsHolder");
  holder.KeepAcrossScenes();
  const auto tapper = holder.Add<CountingTapper>();
  tapper->ManualStart(8, {}, 256);

  const int taps = TapsToPlay();
  // My page is a page, out of the tapper's reach: the taps that lead there are taken back to the scene.
  int returns = 0;
  for (double played = 0; tapper && tapper->strokes < taps && played < kLimitSeconds; played += kSecondsPerCheck) {
    StepSeconds(kSecondsPerCheck);
    if (scene != scenes::kMain && Scenes().ActiveName() == scenes::kMain) {
      Open(scene);
      ++returns;
    }
  }
  ASSERT_TRUE(tapper) << "the tapper survived every scene the taps led to";
  EXPECT_GE(tapper->strokes, taps);
  const auto uncaught = std::ranges::count_if(
      log.Lines(), [](const auto& line) { return std::string_view(line.text).starts_with("Exception: "); });
  EXPECT_EQ(uncaught, 0) << "in " << Scenes().ActiveName();
  const auto clicks = std::ranges::count_if(
      tapper->LogItems(), [](const auto& item) { return item.Type == Palvo::DebugTapper::LogItem::EventType::Click; });
  std::cout << tapper->strokes << " strokes, " << returns << " returns from My page, " << clicks
            << " of the last clicks logged, ending in " << Scenes().ActiveName() << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, RandomTaps,
                         testing::Values("root", "Download", "Main", "stage", "Scenario", "tutorial", "General",
                                         "PartsBuy", "PartsShop", "ItemShop", "Strengthen", "Equipment", "Landing",
                                         "EffectCheckScene", "DebugSample", "LegacyHeader"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
