/*
 * Builds the tables of grid offsets that special jobs can move to or attack. Each table is a rule
 * on an offset's two legs, tested over the square around the origin. The order of the offsets is
 * fixed: columns by rising x, and y falling within each.
 */
#include "battle/rules/higher_order_job_range.h"

#include <algorithm>
#include <cstdlib>

namespace HigherOrderJobRange {
namespace {

constexpr int kReach = 5;

// Every table is symmetric, so its rule needs only an offset's longer and shorter leg.
std::vector<Position> Offsets(bool (*holds)(int longer, int shorter)) {
  std::vector<Position> offsets;
  for (int dx = -kReach; dx <= kReach; ++dx) {
    for (int dy = kReach; dy >= -kReach; --dy) {
      // Both (-3, 1) and (1, 3) are tested as longer 3, shorter 1.
      if (holds(std::max(std::abs(dx), std::abs(dy)), std::min(std::abs(dx), std::abs(dy))))
        offsets.push_back({dx, dy});
    }
  }
  return offsets;
}

// The two tables that reach down the middle column list each of its halves from the far end: (0, 5), (0, 4), (0, -5),
// (0, -4).
std::vector<Position> FarEndsFirst(std::vector<Position> offsets) {
  // Relies on the order from Offsets, in which the lower half of the middle column is one unbroken
  // run.
  const auto below = std::ranges::find_if(offsets, [](Position offset) { return offset.x == 0 && offset.y < 0; });
  std::reverse(below, std::find_if(below, offsets.end(), [](Position offset) { return offset.x != 0; }));
  return offsets;
}

}  // namespace

std::vector<Position> KibaMovableRange() {
  // Diagonals from 2 outwards, and straight lines at 4 and 5.
  return FarEndsFirst(Offsets(
      [](int longer, int shorter) { return (longer == shorter && longer >= 2) || (shorter == 0 && longer >= 4); }));
}

std::vector<Position> KibaAwakeMovableRange() {
  auto range = KibaMovableRange();
  // These have a shorter leg of 1, so none repeats an offset of the base range.
  const auto besideRays = Offsets([](int longer, int shorter) { return shorter == 1 && longer >= 3; });
  range.insert(range.end(), besideRays.begin(), besideRays.end());
  return range;
}

std::vector<Position> RizinMovableRange() {
  return FarEndsFirst(Offsets([](int longer, int shorter) { return longer == 5 || (longer == 4 && shorter == 0); }));
}

std::vector<Position> WaterBoundMovableRange() {
  // The 12 cells within two steps, without the origin.
  return Offsets([](int longer, int shorter) { return longer >= 1 && longer + shorter <= 2; });
}

std::vector<Position> WaterBoundAttackRange() {
  // (3, 1) is in and (3, 2) is out.
  return Offsets([](int longer, int shorter) { return longer >= 3 && shorter != 2; });
}

std::vector<Position> KetsujinSekkouAttackRange() {
  // The 9 by 9 square with its corners cut: (4, 2) is in, (4, 3) is out. The origin is included.
  return Offsets([](int longer, int shorter) { return longer <= 4 && longer + shorter < 7; });
}

std::vector<Position> MouenBakuhatsuAttackRange() {
  return Offsets([](int longer, int) { return longer <= 4; });
}

std::vector<Position> HishoAddSkillWeaponRange() {
  // Only the outer ring of the square, 121 - 81 = 40 cells.
  return Offsets([](int longer, int) { return longer == 5; });
}

}  // namespace HigherOrderJobRange
