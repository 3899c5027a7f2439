#include "battle/battle_test.h"
#include "battle/presentation/field_pieces.h"
#include "battle/rules/gate_controller.h"

using support::CopiesShowing;

namespace {

constexpr int kHighestRecordId = 'p';  // The highest id among the map's panel records.

Master::Panels PlainAt(int x, int y) {
  return {.x = x, .y = y, .width = 1, .height = 1, .code = "square_normal", .typeCode = "square_normal"};
}

}  // namespace

// The grid as the map builds it, and as the battle's results change it.
class StageGridTest : public BattleTest {
 public:
  void Build() {
    OpenScene();
    battle.stage->SetMapData(map);
    battle.stage->Reveal();
    Step();
  }
  StageBuilder& Stage() const { return *battle.stage; }
  const Panel* Registered(int id) const { return Stage().PanelsById.Find(id).Get(); }
  void Change(const Master::Panels& cell) {
    Stage().ChangeMapMass(cell);
    Step();
  }
};

TEST_F(StageGridTest, PlainCellsAreNumberedAfterTheRecordsAndTheFirstCellOfAnIdIsKept) {
  Build();
  ASSERT_TRUE(Stage().isInit);
  EXPECT_EQ(StageBuilder::Width(), 11);
  EXPECT_EQ(StageBuilder::Height(), 10);
  // Column by column: (0, 0) to (0, 3) are plain, then a castle fills (0, 4) and (0, 5).
  for (int y = 0; y < 4; ++y) EXPECT_EQ(Registered(kHighestRecordId + 1 + y), &Cell(0, y)) << y;
  EXPECT_EQ(Registered(kHighestRecordId + 5), &Cell(0, 6));
  EXPECT_EQ(Registered(kBlueGate), &Cell(0, 4));
  EXPECT_EQ(Registered('R'), &Cell(4, 1));

  // A second map changes nothing.
  battle.stage->SetMapData(MapOf({"..", ".."}));
  Step();
  EXPECT_TRUE(log.Has("Attempted to reload map data. Ignored"));
  EXPECT_EQ(StageBuilder::Width(), 11);
}

TEST_F(StageGridTest, ALargeRockStandsOnceBetweenItsCellsWhichAllStillBlock) {
  Build();
  const Panel& owner = Cell(4, 1);
  ASSERT_TRUE(owner.obstacleObj);
  EXPECT_EQ(owner.obstacleObj->Object().Position(), Stage().GetPositionFor(4.5f, 2.0f));
  for (const Position covered : {Position{5, 1}, Position{4, 2}, Position{5, 2}}) {
    const Panel& cell = Cell(covered.x, covered.y);
    EXPECT_FALSE(cell.obstacleObj) << covered.x << ", " << covered.y;
    EXPECT_EQ(cell.oversizeParent.Get(), &owner);
    EXPECT_TRUE(cell.obstacle);
  }
  EXPECT_FALSE(Stage().GetPanel(0, 0, -1, 0));
  EXPECT_FALSE(Stage().GetPanel(StageBuilder::Width() - 1, 0, 1, 0));
  EXPECT_EQ(Stage().GetPanel(2, 3, 1, -1), Stage().GetPanel(3, 2));
}

TEST_F(StageGridTest, AMapWithoutRecordsOrWithAShortRowIsBuiltOfPlainCells) {
  map->panels = Records<Master::Panels>::Empty();
  (*map->panelIds[3]).resize(4);  // The column at x 3 ends after four cells.
  Build();
  ASSERT_TRUE(Stage().isInit);
  EXPECT_EQ(Registered(1), &Cell(0, 0));
  EXPECT_EQ(Registered(2), &Cell(0, 1));
  const Panel& missing = Cell(3, 7);
  EXPECT_EQ(missing.panelInfo->code, "square_normal");
  EXPECT_FALSE(missing.obstacle);
  EXPECT_FALSE(Cell(0, 4).obstacleObj) << "no record, no castle";
}

TEST_F(StageGridTest, ARockBreaksWithAnEffectButACastleAndWhatLiesOutsideStay) {
  Build();
  Change(PlainAt(2, 3));  // The small rock, the first cell of its id.
  EXPECT_FALSE(Cell(2, 3).obstacle);
  EXPECT_FALSE(Cell(2, 3).obstacleObj);
  EXPECT_EQ(Registered('o'), &Cell(2, 3));
  EXPECT_EQ(CopiesShowing(StageBuilder::SHINDEN_BREAK_OBJECT), 1);

  Change(PlainAt(0, 0));  // Plain already: nothing breaks.
  EXPECT_EQ(CopiesShowing(StageBuilder::SHINDEN_BREAK_OBJECT), 1);

  // A cell whose id was registered elsewhere takes the next key of its own.
  Change(PlainAt(5, 2));
  Change(PlainAt(4, 2));
  EXPECT_EQ(Registered(1000), &Cell(5, 2));
  EXPECT_EQ(Registered(1001), &Cell(4, 2));

  const Ref<Panel> gateCell = Stage().GetPanel(0, 4);
  Change(PlainAt(0, 4));
  ASSERT_TRUE(gateCell);
  EXPECT_FALSE(gateCell->Object().IsActiveSelf());
  EXPECT_TRUE(gateCell->obstacleObj);
  EXPECT_TRUE(Stage().GetBlueGate());

  log.ExpectError("outside the grid");
  Change(PlainAt(StageBuilder::Width(), 3));
  Change(PlainAt(2, -1));
  EXPECT_TRUE(Stage().isInit);
}

TEST_F(StageGridTest, SteppingOnPoisonShowsItsEffectAfterTheDelayUnlessTheWalkerFloats) {
  Begin();
  Panel& poison = Cell(1, 3);
  poison.ShowStepEffect(0.5f, &Model(kUser));
  StepSeconds(0.4);
  EXPECT_EQ(CopiesShowing("effect_poison"), 0);
  StepSeconds(0.2);
  EXPECT_EQ(CopiesShowing("effect_poison"), 1);

  Model(kAlly).MyJobMaster = Master::Job{.id = Model(kAlly).MyJobMaster->id, .isFloatable = true};
  poison.ShowStepEffect(0, &Model(kAlly));
  Cell(0, 0).ShowStepEffect(0, &Model(kUser));
  StepSeconds(0.2);
  EXPECT_EQ(CopiesShowing("effect_poison"), 1);
  EXPECT_EQ(CopiesShowing("effect_fire") + CopiesShowing("effect_ice"), 0);
}
