#include "debug/tapper/default_debug_tapper.h"
#include "engine/base/random.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

using EventType = Palvo::DebugTapper::LogItem::EventType;

// Fires only what the test tells it to.
class ScriptedTapper : public Palvo::DefaultDebugTapper {
 public:
  bool Ignores(const SceneObject& object) const { return ToBeIgnored(object); }

 protected:
  void UpdateTap(int /*finger*/) override {}
};

class DebugTapper : public EngineTest {
 protected:
  DebugTapper() {
    SceneObject& scene = SceneObject::Create("Scene");
    const auto canvas = Ui(scene).Canvas("Canvas");
    left = canvas.Button("Left", "左", {.size = {200, 100}}).At(-200, 0).OnClick(&scene, [this] { ++clicks; });
    canvas.Button("Right", "右", {.size = {200, 100}}).At(200, 0);
    canvas.Group("DebugUiPanel").Button("Hidden", "隠", {.size = {200, 100}}).At(0, 300);
    tapper = scene.AddChild("Tapper").Add<ScriptedTapper>();
    tapper->ManualStart(8, {}, 64);
    Step();
  }

  std::vector<EventType> Logged() const {
    std::vector<EventType> types;
    for (const auto& item : tapper->LogItems()) types.push_back(item.Type);
    return types;
  }
  void Stroke(Vec2 from, Vec2 to, int finger = 0) {
    tapper->Fire(finger, from.x, from.y, to.x, to.y, 0.2f);
    StepSeconds(0.3);
  }

  static constexpr Vec2 kLeft{175, 667};
  static constexpr Vec2 kRight{575, 667};
  Ref<Button> left;
  Ref<ScriptedTapper> tapper;
  int clicks = 0;
};

TEST_F(DebugTapper, EachFingerHasItsPointerAndItsMark) {
  ASSERT_EQ(tapper->TapCount(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(tapper->Taps()[i].pointerEvent.pointerId, 100 + i);
    EXPECT_EQ(tapper->Taps()[i].mark->Object().name, fmt::format("TapMark{}", i));
  }
}

TEST_F(DebugTapper, ATapOnAButtonClicksItAndAStrokeThatEndsElsewhereDoesNot) {
  Stroke(kLeft, kLeft + Vec2(2, 0));
  EXPECT_EQ(Logged(), (std::vector{EventType::Down, EventType::Up, EventType::Click}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tapper->LogItems().front().Object.Get(), &left->Object());

  Stroke(kLeft, kRight);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Logged().back(), EventType::Up);
  EXPECT_EQ(std::ranges::count(Logged(), EventType::Click), 1);
}

TEST_F(DebugTapper, TwoQuickPressesOfOneButtonCountAsADoubleClick) {
  const auto press = [this] { tapper->Fire(0, kLeft.x, kLeft.y, kLeft.x, kLeft.y, 0.05f); };
  press();
  StepSeconds(0.1);
  press();
  EXPECT_EQ(tapper->Taps()[0].pointerEvent.clickCount, 2);
  StepSeconds(1);
  press();
  EXPECT_EQ(tapper->Taps()[0].pointerEvent.clickCount, 1);
}

TEST_F(DebugTapper, TheDebugScreensAreNeverHit) {
  EXPECT_TRUE(tapper->Ignores(*FindObject("DebugUiPanel/Hidden")));
  EXPECT_FALSE(tapper->Ignores(left->Object()));
  tapper->Fire(1, 375, 967, 375, 967, 0.1f);
  EXPECT_EQ(tapper->Taps()[1].time, Palvo::DebugTapper::kIdle) << "nothing else is under it, so it stays idle";
  StepSeconds(0.2);
  EXPECT_TRUE(tapper->LogItems().empty());
}

TEST_F(DebugTapper, TheLogKeepsTheNewestEntriesOldestFirst) {
  tapper->ManualStart(1, {}, 4);
  Stroke(kLeft, kLeft);  // Down, Up, Click.
  Stroke(kRight, kRight);
  const auto items = tapper->LogItems();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items.front().Type, EventType::Click);
  EXPECT_EQ(items.front().Object->name, "Left");
  EXPECT_EQ(items.back().Object->name, "Right");
  const std::string line = items.front().ToString();
  EXPECT_THAT(line,
              testing::MatchesRegex(
                  "[0-9][0-9]:[0-9][0-9]:[0-9][0-9][.][0-9][0-9][0-9]\t100\tClick\t[(]175[.]0, 667[.]0[)]\tLeft"));
}

TEST_F(DebugTapper, NormalValuesComeInPairsAndAreNeverInfinite) {
  engine::Random::Seed(7);
  for (int i = 0; i < 2000; ++i) EXPECT_TRUE(std::isfinite(tapper->NormalDistributionRandom()));
  tapper->normalDistributionCosine = 0.25f;
  EXPECT_EQ(tapper->NormalDistributionRandom(), 0.25f);
  EXPECT_EQ(tapper->normalDistributionCosine, Palvo::DebugTapper::kIdle);
}

}  // namespace

// The random tapper over a screen that takes every press, so that each finger's events are logged.
class RandomTapper : public EngineTest {
 protected:
  RandomTapper() {
    SceneObject& scene = SceneObject::Create("Scene");
    Ui(scene).Canvas("Canvas").Button("Everywhere", "", {.size = engine::ScreenSize()});
    tapper = scene.AddChild("Tapper").Add<Palvo::DefaultDebugTapper>();
    tapper->ManualStart(8, {}, 4096);
  }

  Ref<Palvo::DefaultDebugTapper> tapper;
};

TEST_F(RandomTapper, FingersLiftWhereTheyLeaveTheScreen) {
  engine::Random::Seed(11);
  StepSeconds(20);
  const Vec2 screen = engine::ScreenSize();
  int ups = 0;
  for (const auto& item : tapper->LogItems()) {
    ups += item.Type == EventType::Up ? 1 : 0;
    EXPECT_TRUE(item.Position.x >= 0 && item.Position.x <= screen.x && item.Position.y >= 0 &&
                item.Position.y <= screen.y)
        << item.ToString();
  }
  EXPECT_GT(ups, 100);
}
