/*
 * Drives a row of part kinds with builds, taps, drags and single frames, and checks which node it
 * picks and where the nodes come to rest. Each pick reaches the onChangePartsKind listener, which
 * adds the node's position to picked, so one list tells both the order and the number of picks.
 * The fixture has already built three nodes at positions 1 to 3, and that build picks the first,
 * so picked begins with 1 in every test.
 */
#include <cmath>

#include "engine/base/time.h"
#include "gear/common/layout/gear_screen.h"
#include "gear/common/parts_initializer.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

constexpr float kMiddle = 375;

class PartsKindRowTest : public EngineTest {
 protected:
  PartsKindRowTest() {
    Workbench bench;
    row = gear::BuildPartsKindRow(gear::BuildGearScreen(bench.Top(), "装備").carousel);
    bench.Release(nullptr);
    // Added before the first Build, because that build makes a pick of its own and the tests count
    // it.
    row->onChangePartsKind.Add(row, [this](const PartButtonNode& node) { picked.push_back(node.intPositionId); });
    Build({"右手", "左手", "頭"}, 1);
  }

  void Build(std::vector<std::string> names, int firstPosition) {
    Records<Equipment::PartsKind> kinds;
    for (auto& name : names) kinds.push_back(Equipment::PartsKind{3, name, firstPosition++});
    row->createPartsKindBtn(kinds);
    StepSeconds(1);
  }

  Ref<PartsInitializer> row;
  std::vector<int> picked;
};

TEST_F(PartsKindRowTest, ABuildPicksItsFirstNodeOnceAndReplacesTheOldRow) {
  Tap("頭");
  Build({"札１", "札２"}, 10);
  EXPECT_THAT(picked, ElementsAre(1, 3, 10));
  EXPECT_NEAR(PointOf("札１").x, kMiddle, 1);
  EXPECT_FALSE(Sees("右手"));
  EXPECT_FALSE(CanTap("札１"));

  Build({}, 0);
  Drag({400, 620}, {100, 620});
  EXPECT_FALSE(row->getSelectPartsKind());
}

TEST_F(PartsKindRowTest, TheRowFollowsTheFingerAndGlidesToTheNearestNode) {
  // From the empty end of the strip.
  const float y = PointOf("右手").y;
  Press({200, y});
  MoveTo({180, y});
  // Measured after the first small move, so the check covers only the second: from 180 to 80 the
  // node must shift by the same 100.
  const float before = PointOf("左手").x;
  MoveTo({80, y});
  EXPECT_NEAR(PointOf("左手").x, before - 100, 0.1);
  EXPECT_THAT(picked, ElementsAre(1, 2));

  Release();
  const float offset = PointOf("左手").x - kMiddle;
  Step(4);
  EXPECT_GT(PointOf("左手").x, kMiddle + 2);

  // Its last frame starts one frame before the glide's end, and that frame's eased step is the last move.
  const float lastT = Carousel::MoveTime - static_cast<float>(engine::Time::kFrameSeconds);
  // The factor (1 - 2t) squared is zero only at t = 0.5, so one frame earlier a small share of the
  // offset is still left.
  const float rest = offset * (1 - 2 * lastT) * (1 - 2 * lastT);
  StepSeconds(0.6);
  EXPECT_NEAR(PointOf("左手").x - kMiddle, rest, 0.01) << "a glide ends at its last eased step, with no final snap";
  EXPECT_GT(std::abs(rest), 0.1);
  StepSeconds(1);
  EXPECT_NEAR(PointOf("左手").x - kMiddle, rest, 0.01) << "and the row rests there";
  EXPECT_FALSE(Carousel::isDragging);
}

TEST_F(PartsKindRowTest, AfterAPickByPositionTheFormerNodeCanBeTappedAgain) {
  // No node has position 99, so this call adds nothing to picked.
  row->PickPosition(99);
  row->PickPosition(2);
  StepSeconds(1);
  EXPECT_NEAR(PointOf("右手").x, kMiddle, 1);
  Tap("右手");
  EXPECT_THAT(picked, ElementsAre(1, 2, 1));
}

TEST_F(PartsKindRowTest, SteppingStartsFromTheTappedNodeAndStopsAtTheEnd) {
  Tap("左手");
  row->MoveCarouselToLeft();
  row->MoveCarouselToLeft();
  // The three moves after the tap add only two picks, both of position 1.
  row->partsButtonCarousel->MovePickup(Carousel::MoveDir::First);
  EXPECT_THAT(picked, ElementsAre(1, 2, 1, 1));
  EXPECT_TRUE(log.Has("Moves to: Left # 1"));
}

}  // namespace
