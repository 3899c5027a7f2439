/*
 * Checks range tables, job lookups and panel getters against fixed expectations. The table tests
 * look at bare offsets from a centre, and the job tests pass plain ids to JobLib. The fixture
 * tests go further: they arrange the map or roster where the defaults don't serve, call Begin, and
 * then ask a unit's model for panels, so offsets are seen placed on a grid.
 */
#include <algorithm>
#include <set>

#include "battle/battle_test.h"
#include "battle/rules/higher_order_job_range.h"
#include "battle/rules/job_lib.h"
#include "sound/sound_names.h"

namespace {

using Picture = std::vector<std::string>;

// The offsets to the right of and below the centre; the test checks that the other three quarters mirror them.
Picture QuarterOf(const std::vector<Position>& range) {
  Picture rows(6, "......");
  // Folding by absolute value puts (-4, 0) and (4, 0) on the same mark. An offset beyond 5 either
  // way makes at() throw, which fails the test.
  for (const Position offset : range) rows.at(std::abs(offset.y)).at(std::abs(offset.x)) = '#';
  return rows;
}

TEST(HigherOrderJobRanges, HaveTheirShapesAndNoCellTwice) {
  using namespace HigherOrderJobRange;
  // Each count is what full mirroring of the picture gives: a mark off the axes stands for four
  // cells, one on an axis for two, the centre for one. Kiba has four marks on the axes and four
  // off them, so 4 * 2 + 4 * 4 = 24.
  const std::tuple<std::vector<Position>, std::size_t, Picture> tables[] = {
      {KibaMovableRange(), 24, {"....##", "......", "..#...", "...#..", "#...#.", "#....#"}},
      {KibaAwakeMovableRange(), 48, {"....##", "...###", "..#...", ".#.#..", "##..#.", "##...#"}},
      {RizinMovableRange(), 44, {"....##", ".....#", ".....#", ".....#", "#....#", "######"}},
      {WaterBoundMovableRange(), 12, {".##...", "##....", "#.....", "......", "......", "......"}},
      {WaterBoundAttackRange(), 72, {"...###", "...###", "......", "##.###", "##.###", "##.###"}},
      {KetsujinSekkouAttackRange(), 69, {"#####.", "#####.", "#####.", "####..", "###...", "......"}},
      {MouenBakuhatsuAttackRange(), 81, {"#####.", "#####.", "#####.", "#####.", "#####.", "......"}},
      {HishoAddSkillWeaponRange(), 40, {".....#", ".....#", ".....#", ".....#", ".....#", "######"}},
  };
  for (const auto& [range, count, quarter] : tables) {
    EXPECT_EQ(QuarterOf(range), quarter);
    EXPECT_EQ(range.size(), count);
    // Picture and size alone would let a doubled cell hide a missing mirror cell; the set rules
    // that out.
    EXPECT_EQ(std::set(range.begin(), range.end()).size(), count);
  }
}

// Each lists its cells column by column from the left, and each column from the top, but for the middle column of two.
TEST(HigherOrderJobRanges, ListTheirCellsInTheirOwnOrder) {
  using namespace HigherOrderJobRange;
  const auto middleColumn = [](const std::vector<Position>& range) {
    std::vector<int> column;
    for (const Position offset : range) {
      if (offset.x == 0) column.push_back(offset.y);
    }
    return column;
  };
  EXPECT_EQ(middleColumn(KibaMovableRange()), (std::vector{5, 4, -5, -4}));
  EXPECT_EQ(middleColumn(RizinMovableRange()), (std::vector{5, 4, -5, -4}));
  EXPECT_EQ(middleColumn(WaterBoundMovableRange()), (std::vector{2, 1, -1, -2}));
  EXPECT_EQ(HishoAddSkillWeaponRange().front(), (Position{-5, 5}));
  const auto kiba = KibaMovableRange();
  const auto awake = KibaAwakeMovableRange();
  // Reads only as many awake cells as kiba has, so the awake table must begin with the 24 plain
  // ones in the same order.
  EXPECT_TRUE(std::equal(kiba.begin(), kiba.end(), awake.begin()));
}

TEST(JobLibrary, ReducesSuperiorJobsToTheirBase) {
  for (const auto [job, base] :
       {std::pair(11, 1), {33, 3}, {63, 6}, {0, 0}, {7, 7}, {10, 10}, {14, 14}, {71, 71}, {100, 100}}) {
    // Only some two-digit ids reduce: 63 gives 6, while 10, 14 and 71 stay as they are.
    EXPECT_EQ(JobLib::GetCommonJobId(job), base);
    EXPECT_EQ(JobLib::GetSuperiorJobSpecialEffectName(job).has_value(), job != base) << job;
  }
  EXPECT_TRUE(JobLib::IsSimilarJob(11, 13));
  EXPECT_FALSE(JobLib::IsSimilarJob(12, 2));
  EXPECT_EQ(JobLib::GetSuperiorJobIds(6), std::vector({61, 62, 63}));
  // Job 7 yields a list that is present but empty, whereas job 10 below yields no list at all.
  EXPECT_EQ(JobLib::GetSuperiorJobIds(7), std::vector<int>());
  EXPECT_FALSE(JobLib::GetSuperiorJobIds(10));
}

TEST(JobLibrary, TheDruidStrikesLikeAFistFighter) {
  EXPECT_EQ(JobLib::GetJobHitEffectName(41), "effect_attack_job4");
  EXPECT_EQ(JobLib::GetJobHitSound(41), SENames::se_29_shister_attack);
  // Job 42 departs from its leading digit and takes the effect of job 6, unlike 41, which keeps
  // that of 4.
  EXPECT_EQ(JobLib::GetJobHitEffectName(42), "effect_attack_job6");
  EXPECT_EQ(JobLib::GetJobHitSound(42), SENames::se_25_fighter_attack);
}

class RangeTest : public BattleTest {
 protected:
  PanelList MovableUnder(const std::vector<std::string>& types) {
    NetworkData::SyncPlayer record{.id = kUser};
    for (const auto& type : types) record.passives.push_back(PassiveOf(type));
    Model(kUser).SetMovability({record}, kUser);
    return Model(kUser).GetMovablePanels();
  }
  bool Holds(const PanelList& panels, int x, int y) const { return std::ranges::count(panels, Ref(Cell(x, y))) > 0; }
};

TEST_F(RangeTest, TheStrongestPassiveDecidesTheMove) {
  // From the centre of 11 by 11 cells, offsets up to 5 all land on the map, so no count is clipped
  // and 121 means every cell.
  map = MapOf(Picture(11, "..........."));
  roster = {Fighter(kUser, {5, 5})};
  roster[0]->movablePositions = Within(1);
  Begin();
  // The winner stands first in the feelfoggy pair and last in the other pairs, so list position
  // doesn't decide. Kiba and rizin add their cells to the five basic ones. The 12 waterBound cells
  // already include the four neighbours, so only the unit's own cell is added, giving 13. Names
  // are case-sensitive.
  const std::pair<std::vector<std::string>, std::size_t> cases[] = {
      {{}, 5},
      {{"unmovable"}, 0},
      {{"feelfoggy", "eagle"}, 0},
      {{"unmovable", "iainuki"}, 121},
      {{"iainuki", "waterBound"}, 13},
      {{"rizin", "kiba"}, 5 + 24},
      {{"eagle", "rizin"}, 5 + 44},
      {{"eagle"}, 121},
      {{"Eagle"}, 5},
  };
  for (const auto& [types, count] : cases)
    EXPECT_EQ(MovableUnder(types).size(), count) << testing::PrintToString(types);

  Model(kUser).SetKibaAwake(true);
  EXPECT_EQ(MovableUnder({"kiba"}).size(), 5 + 48);
  // With no record for the unit the basic five return, although the awake flag is still set.
  Model(kUser).SetMovability({}, kUser);
  EXPECT_EQ(Model(kUser).GetMovablePanels().size(), 5);
}

TEST_F(RangeTest, AFloaterStandsOnRocksButNoOneOnACastle) {
  Begin();
  for (const bool floats : {false, true}) {
    Model(kUser).MyJobMaster->isFloatable = floats;
    const PanelList moves = Model(kUser).GetMovablePanels();
    EXPECT_EQ(Holds(moves, 2, 3), floats);
    EXPECT_FALSE(Holds(moves, 1, 4));
  }
  // The loop leaves the unit floating, yet the castle it can't enter is still open to attack.
  EXPECT_TRUE(Holds(Model(kUser).GetAttackPanels(), 2, 3));
  EXPECT_TRUE(Holds(Model(kUser).GetAttackPanels(), 1, 4));
}

TEST_F(RangeTest, SpecialRangesBelongToTheirJobsAndEndAtTheGridsEdge) {
  roster = {Fighter(kUser, {0, 0}, JobLib::DragonAir), Fighter(kEnemy, {0, 9}, JobLib::Karyudo)};
  // From (0, 0) the second offset falls at x = -1, off the grid, so just Cell(2, 1) is expected.
  roster[0]->buddy = NetworkData::Buddy{
      .buddySkillBlast = NetworkData::BuddySkillBlast{
          .rangeInfo = {NetworkData::BuddySkillBlastPosition{2, 1}, NetworkData::BuddySkillBlastPosition{-1, 0}}}};
  Begin();
  EXPECT_EQ(Model(kUser).GetSpecialDeadlyPanels().size(), 25);
  // Eleven is what the 40-cell ring leaves at (0, 9) when rows end at 9: six cells at x = 5 for y
  // 4 to 9, and five at y = 4 for x 0 to 4.
  EXPECT_EQ(Model(kEnemy).GetHishoPanels().size(), 11);
  EXPECT_EQ(Model(kUser).GetBuddyBlastPanels(), PanelList{Cell(2, 1)});
  EXPECT_TRUE(Model(kUser).GetHishoPanels().empty());
  EXPECT_TRUE(Model(kEnemy).GetSpecialDeadlyPanels().empty());
  EXPECT_TRUE(Model(kEnemy).GetBuddyBlastPanels().empty());
}

}  // namespace
