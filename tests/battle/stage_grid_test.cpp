/*
 * Checks how the stage turns a map into panels, and how single cells change afterwards. Build
 * opens the scene, hands over the fixture's map and reveals it without beginning a battle, so a
 * test may edit the map first. Panels are then looked up by place through Cell or by key through
 * Registered, and comparing the two shows which cell owns an id. Change swaps one cell and steps a
 * frame before the test looks again.
 */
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
  // Gives null for an id that no panel is registered under.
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
  // The castle's two cells use up no number, so (0, 6) follows (0, 3) directly. The castle is
  // registered under its own id at its first cell, (0, 4), and the rock 'R' likewise at (4, 1).
  EXPECT_EQ(Registered(kHighestRecordId + 5), &Cell(0, 6));
  EXPECT_EQ(Registered(kBlueGate), &Cell(0, 4));
  EXPECT_EQ(Registered('R'), &Cell(4, 1));

  // A second map changes nothing.
  battle.stage->SetMapData(MapOf({"..", ".."}));
  Step();
  EXPECT_TRUE(log.Has("Attempted to reload map data. Ignored"));
  // Still 11 and not the 2 of the second map: the first map stays for the whole scene.
  EXPECT_EQ(StageBuilder::Width(), 11);
}

TEST_F(StageGridTest, ALargeRockStandsOnceBetweenItsCellsWhichAllStillBlock) {
  Build();
  const Panel& owner = Cell(4, 1);
  ASSERT_TRUE(owner.obstacleObj);
  // Halfway between columns 4 and 5, but on row 2, the nearer of its two rows, not at 1.5.
  EXPECT_EQ(owner.obstacleObj->Object().Position(), Stage().GetPositionFor(4.5f, 2.0f));
  for (const Position covered : {Position{5, 1}, Position{4, 2}, Position{5, 2}}) {
    const Panel& cell = Cell(covered.x, covered.y);
    EXPECT_FALSE(cell.obstacleObj) << covered.x << ", " << covered.y;
    // Only the first cell holds the object; the other three point back to it and block by
    // themselves.
    EXPECT_EQ(cell.oversizeParent.Get(), &owner);
    EXPECT_TRUE(cell.obstacle);
  }
  // The last two arguments are an offset. A step off the grid gives no panel, and (2, 3) with (1,
  // -1) gives (3, 2).
  EXPECT_FALSE(Stage().GetPanel(0, 0, -1, 0));
  EXPECT_FALSE(Stage().GetPanel(StageBuilder::Width() - 1, 0, 1, 0));
  EXPECT_EQ(Stage().GetPanel(2, 3, 1, -1), Stage().GetPanel(3, 2));
}

TEST_F(StageGridTest, AMapWithoutRecordsOrWithAShortRowIsBuiltOfPlainCells) {
  // With no records there is no highest id to count from, so the plain cells are numbered from 1.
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
  // The panel keeps its key, since it was the one registered for 'o' before the change.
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
  // The cell is hidden, not destroyed, and so the castle and the stage's reference to it live on.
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

  // The job is replaced by one with the same id that differs in floating, so the count must stay
  // at 1. The plain cell at (0, 0) adds nothing either.
  Model(kAlly).MyJobMaster = Master::Job{.id = Model(kAlly).MyJobMaster->id, .isFloatable = true};
  poison.ShowStepEffect(0, &Model(kAlly));
  Cell(0, 0).ShowStepEffect(0, &Model(kUser));
  StepSeconds(0.2);
  EXPECT_EQ(CopiesShowing("effect_poison"), 1);
  EXPECT_EQ(CopiesShowing("effect_fire") + CopiesShowing("effect_ice"), 0);
}

TEST_F(StageGridTest, ACellsCodeFindsItsMapObjectOnlyAmongTheMapObjects) {
  Build();
  struct Case {
    std::string code;
    int groupId;
    std::string shown;  // Empty for none.
  };
  const Case cases[] = {
      {"raging_flame", 1, "raging_flame1(Clone)"},
      {"raging_flame", 2, "raging_flame2(Clone)"},
      {"stone_small", 2, "stone_small(Clone)"},
      {"", 1, ""},
      {"no_such_thing", 1, ""},
      {"../DamageDisplay", 1, ""},
      {"../../Templates/MapObject/stone_small", 1, ""},
  };
  for (const Case& each : cases) {
    Master::Panels cell = PlainAt(2, 0);
    cell.code = each.code;
    cell.groupId = each.groupId;
    cell.typeCode = "obstacle";
    Change(cell);
    const Ref<ObstaclePresenter> object = Cell(2, 0).obstacleObj;
    EXPECT_EQ(object ? object->Object().name : "", each.shown) << each.code;
    if (object) EXPECT_EQ(object->Object().Position(), Stage().GetPositionFor(2, 0)) << each.code;
  }
  // Four of the codes show nothing but only three are reported: an empty code asks for no object,
  // so nothing is missing.
  EXPECT_EQ(log.Count("could not be found"), 3);
  EXPECT_TRUE(log.Has("Resource: ../DamageDisplay could not be found."));
}

TEST_F(StageGridTest, GridLinesBorderEveryCellAndANewDrawingReplacesTheOld) {
  Build();
  GridlineDrawer& drawer = *Stage().gridlineDrawer;
  drawer.DrawGridlines(3, 2);
  drawer.DrawGridlines(3, 2);
  Step();
  std::vector<std::string> names;
  for (const auto& line : drawer.Object().Children()) names.push_back(line->name);
  // Three columns need four borders and two rows need three. Seven names after two drawings mean
  // that the first set has gone.
  EXPECT_EQ(names, (std::vector<std::string>{"x0", "x1", "x2", "x3", "y0", "y1", "y2"}));

  // The first column border runs down the board's left edge, the last row border along its near edge.
  const Vec2 spacing = drawer.panelSpacing;
  const SceneObject& left = drawer.Object().Child(0);
  EXPECT_LT(glm::distance(left.Position(), Vec3(-spacing.x / 2, 0, -spacing.y / 2)), 1e-4f);
  // The line's length runs along its own x axis. Either end may be the nearer one, so the two are
  // sorted before they are compared.
  const float ends[] = {left.ToWorld({-0.5f, 0, 0}).z, left.ToWorld({0.5f, 0, 0}).z};
  EXPECT_NEAR(std::min(ends[0], ends[1]), -spacing.y * 1.5f, 1e-4f);
  EXPECT_NEAR(std::max(ends[0], ends[1]), spacing.y / 2, 1e-4f);
  const SceneObject& near = drawer.Object().Child(6);
  // The line y2 is centred on the middle one of three columns, half a cell beyond the last row,
  // and is three cells long.
  EXPECT_LT(glm::distance(near.Position(), Vec3(spacing.x, 0, -spacing.y * 1.5f)), 1e-4f);
  EXPECT_FLOAT_EQ(near.LocalScale().x, spacing.x * 3);
}
