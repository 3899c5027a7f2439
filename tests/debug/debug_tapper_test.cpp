/*
 * Fires synthetic finger strokes at a small canvas and checks the clicks they cause, the log they
 * leave and the random numbers behind them. ScriptedTapper switches the automatic strokes off, so
 * in the first group each stroke comes from a call to Fire and plays out as frames are stepped.
 * The second group does the opposite: it calls the random generator directly, steps no frames, and
 * judges the strokes by their medians. Both call ManualStart before any stroke, since it sets the
 * number of fingers and the size of the log.
 */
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
  // Opens the protected check to the tests.
  bool Ignores(const SceneObject& object) const { return ToBeIgnored(object); }

 protected:
  // Left empty so that an idle finger stays idle; otherwise random strokes would mix with the
  // scripted ones.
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
    // Eight fingers and room for 64 log entries, more than the strokes of any test here fill.
    tapper->ManualStart(8, {}, 64);
    Step();
  }

  std::vector<EventType> Logged() const {
    std::vector<EventType> types;
    for (const auto& item : tapper->LogItems()) types.push_back(item.Type);
    return types;
  }
  // The stroke lasts 0.2 seconds and the wait 0.3, so the release and a possible click are in the
  // log on return.
  void Stroke(Vec2 from, Vec2 to, int finger = 0) {
    tapper->Fire(finger, from.x, from.y, to.x, to.y, 0.2f);
    StepSeconds(0.3);
  }

  // Screen points of the two buttons' centres. The canvas centre is at (375, 667), so the offsets
  // -200 and 200 give x = 175 and 575.
  static constexpr Vec2 kLeft{175, 667};
  static constexpr Vec2 kRight{575, 667};
  Ref<Button> left;
  Ref<ScriptedTapper> tapper;
  int clicks = 0;
};

TEST_F(DebugTapper, EachFingerHasItsPointerAndItsMark) {
  ASSERT_EQ(tapper->TapCount(), 8);
  for (int i = 0; i < 8; ++i) {
    // Pointer ids start at 100, so finger 3 reports as 103.
    EXPECT_EQ(tapper->Taps()[i].pointerEvent.pointerId, 100 + i);
    EXPECT_EQ(tapper->Taps()[i].mark->Object().name, fmt::format("TapMark{}", i));
  }
}

TEST_F(DebugTapper, ATapOnAButtonClicksItAndAStrokeThatEndsElsewhereDoesNot) {
  // A drift of two pixels stays on the button and must still count as a click.
  Stroke(kLeft, kLeft + Vec2(2, 0));
  EXPECT_EQ(Logged(), (std::vector{EventType::Down, EventType::Up, EventType::Click}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tapper->LogItems().front().Object.Get(), &left->Object());

  // The finger comes down on one button and up on the other: the release is logged, but neither
  // gets a click.
  Stroke(kLeft, kRight);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Logged().back(), EventType::Up);
  EXPECT_EQ(std::ranges::count(Logged(), EventType::Click), 1);
}

TEST_F(DebugTapper, AStrokeMayRunOffTheScreenAndIsReleasedThereOverNothing) {
  // Wider than the screen on every side, and draggable, so that the finger is not lifted before the stroke ends.
  int seaClicks = 0;
  const auto sea = Ui(*FindObject("Canvas")).Area("Sea").Size(3000, 3000);
  sea->onClick.Add(&sea.Object(), [&seaClicks](const PointerData&) { ++seaClicks; });
  sea->onUp.Add(&sea.Object(), [](const PointerData&) {});
  sea->onDrag.Add(&sea.Object(), [](const PointerData&) {});

  struct Case {
    Vec2 to;
    bool clicks;
  };
  // The first stroke ends on the screen, the second beyond its left edge, the third above its top.
  // Only the first finds the same area under the finger at release and so clicks.
  for (const Case& stroke : {Case{{100, 1100}, true}, Case{{-400, 1100}, false}, Case{{375, 2000}, false}}) {
    // Starting again empties the log, so the counts below belong to this stroke alone.
    tapper->ManualStart(1, {}, 64);
    seaClicks = 0;
    Stroke({375, 1100}, stroke.to);
    const auto items = tapper->LogItems();
    ASSERT_FALSE(items.empty());
    const auto up = std::ranges::find(items, EventType::Up, &Palvo::DebugTapper::LogItem::Type);
    ASSERT_NE(up, items.end()) << tapper->LogText();
    EXPECT_EQ(up->Position, stroke.to) << "the finger goes the whole way";
    EXPECT_EQ(seaClicks, stroke.clicks ? 1 : 0) << stroke.to.x << ", " << stroke.to.y;
    EXPECT_EQ(std::ranges::count(Logged(), EventType::Click), stroke.clicks ? 1 : 0);
  }
}

TEST_F(DebugTapper, TwoQuickPressesOfOneButtonCountAsADoubleClick) {
  // At 0.05 seconds a press is over well within the next wait. The click count is read straight
  // after Fire, because it is settled when the finger goes down.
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
  // The button's own name says nothing about debugging; it's ignored for the panel it sits in.
  EXPECT_TRUE(tapper->Ignores(*FindObject("DebugUiPanel/Hidden")));
  EXPECT_FALSE(tapper->Ignores(left->Object()));
  // The hidden button's centre, 667 + 300 = 967 in y.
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
  // Two strokes of three entries make six for a log of four. The left button's Down and Up drop
  // out, so its Click is the oldest left, followed by the three from the right button.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items.front().Type, EventType::Click);
  EXPECT_EQ(items.front().Object->name, "Left");
  EXPECT_EQ(items.back().Object->name, "Right");
  // Fields are parted by tabs: time to the millisecond, pointer id, event, position to one
  // decimal, object name.
  const std::string line = items.front().ToString();
  EXPECT_THAT(line,
              testing::MatchesRegex(
                  "[0-9][0-9]:[0-9][0-9]:[0-9][0-9][.][0-9][0-9][0-9]\t100\tClick\t[(]175[.]0, 667[.]0[)]\tLeft"));
}

TEST_F(DebugTapper, NormalValuesComeInPairsAndAreNeverInfinite) {
  engine::Random::Seed(7);
  for (int i = 0; i < 2000; ++i) EXPECT_TRUE(std::isfinite(tapper->NormalDistributionRandom()));
  // Values are made two at a time and the second is kept here for the next call. Planting one
  // shows that it is handed out unchanged and that the slot then goes back to kIdle, the mark for
  // empty.
  tapper->normalDistributionCosine = 0.25f;
  EXPECT_EQ(tapper->NormalDistributionRandom(), 0.25f);
  EXPECT_EQ(tapper->normalDistributionCosine, Palvo::DebugTapper::kIdle);
}

}  // namespace

// The random tapper's own strokes, drawn over an empty screen, where every finger stays idle and fires anew.
class RandomStrokes : public EngineTest {
 protected:
  class Recorder : public Palvo::DefaultDebugTapper {
   public:
    std::vector<Tap> strokes;

    void Draw(int count) {
      for (int i = 0; i < count; ++i) {
        UpdateTap(0);
        // Stored as a copy, because the next draw overwrites the same finger.
        strokes.push_back(Taps()[0]);
      }
    }
  };

  RandomStrokes() {
    tapper = SceneObject::Create("Scene").AddChild("Tapper").Add<Recorder>();
    tapper->ManualStart(1, {}, 16);
  }

  // Takes a copy, since nth_element reorders it. With an even count this is the upper of the two
  // middle values, index 2000 of 4000. The list must not be empty.
  static float Median(std::vector<float> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
  }

  Ref<Recorder> tapper;
};

TEST_F(RandomStrokes, StartOnTheScreenAndRunTheirLengthAndTimeWhereverTheyEnd) {
  engine::Random::Seed(11);
  tapper->Draw(4000);
  const Vec2 screen = engine::ScreenSize();
  const auto within = [screen](Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y; };
  std::vector<float> lengths, durations, offScreenDurations;
  for (const auto& stroke : tapper->strokes) {
    EXPECT_TRUE(within(stroke.dragFrom));
    // Measured against the longer side, so the result doesn't depend on the screen's size.
    lengths.push_back(glm::length(stroke.dragTo - stroke.dragFrom) / std::max(screen.x, screen.y));
    durations.push_back(stroke.duration);
    // Kept apart because a stroke cut short at the screen's edge would show up here as a lower
    // median, while hardly moving the overall one.
    if (!within(stroke.dragTo)) offScreenDurations.push_back(stroke.duration);
  }
  EXPECT_NEAR(Median(lengths), 0.01f, 0.0015f) << "half of all strokes are shorter than 1% of the longer side";
  EXPECT_NEAR(Median(durations), 0.1f, 0.01f);
  // More than 200 of the 4000 strokes must end outside, or their median would rest on too few
  // values.
  ASSERT_GT(offScreenDurations.size(), 200u) << "long strokes end off the screen";
  EXPECT_NEAR(Median(offScreenDurations), 0.1f, 0.015f) << "and take as long as any other";
}
