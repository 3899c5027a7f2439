/*
 * Builds the fixed map of the tutorial from a grid of panel ids, in which 0 marks a cell without a
 * panel. GetTutorialMap copies the grid into the map and adds one panel for each id at its first
 * cell, with KindOfPanel choosing what the id stands for.
 */
#include <algorithm>

#include "foundation/records/master.h"

namespace Master {
namespace {

constexpr int kSide = 11;

// One line for each x.
constexpr int kPanelIds[kSide][kSide] = {
    // clang-format off
    { 0,  0,  0,  1, 0,  2, 0,  3,  0,  0,  0},
    { 0,  0,  0,  4, 0,  0, 0,  5,  0,  0,  0},
    { 0,  0,  0,  6, 0,  0, 0,  7,  0,  0,  0},
    { 0,  0,  0,  8, 0,  9, 0, 10,  0,  0,  0},
    { 0, 11, 11, 12, 0,  0, 0, 13,  0,  0,  0},
    {14, 11, 11, 15, 0,  0, 0, 16, 17, 17, 18},
    { 0,  0,  0, 19, 0,  0, 0, 20, 17, 17,  0},
    { 0,  0,  0, 21, 0, 22, 0, 23,  0,  0,  0},
    { 0,  0,  0, 24, 0,  0, 0, 25,  0,  0,  0},
    { 0,  0,  0, 26, 0,  0, 0, 27,  0,  0,  0},
    { 0,  0,  0, 28, 0, 29, 0, 30,  0,  0,  0},
    // clang-format on
};

Panels Ground(const char* code, const char* name, const char* typeCode, const char* typeName) {
  return {.width = 1, .height = 1, .code = code, .name = name, .typeName = typeName, .typeCode = typeCode};
}

// The side must match the block of cells in the grid: id 11 fills (4,1), (4,2), (5,1) and (5,2),
// hence side 2.
Panels Solid(Panels panel, int side = 1) {
  panel.isCollision = true;
  panel.width = panel.height = side;
  return panel;
}

Panels KindOfPanel(int id) {
  const auto isAmong = [id](std::initializer_list<int> ids) { return std::ranges::count(ids, id) > 0; };
  if (id == 2) return Solid(Ground("group1_castle_normal", "赤軍の城", "gate_group1", "グループ1門"));
  if (id == 29) return Solid(Ground("group2_castle_normal", "青軍の城", "gate_group2", "グループ2門"));
  if (isAmong({11, 17})) return Solid(Ground("stone_normal", "岩", "obstacle", "障害物"), 2);
  if (isAmong({4, 5, 6, 7, 24, 25, 26, 27})) return Solid(Ground("stone_small", "小岩", "obstacle", "障害物"));
  if (isAmong({9, 15, 16, 22})) {
    Panels spring = Ground("spring_recovery", "回復の泉", "recovery", "回復");
    spring.recoveryRate = 0.2f;
    return spring;
  }
  // Every remaining id, such as 1, 3 or 30, becomes a swamp, so a new id in the grid needs a case
  // above to be anything else.
  Panels swamp = Ground("swamp_poison", "毒の沼", "damage", "ダメージ");
  swamp.damageRate = 0.15f;
  return swamp;
}

}  // namespace

Shared<Map> Map::GetTutorialMap() {
  Map map{.width = kSide, .height = kSide, .backgroundUrl = "defaultBackground"};
  int lastId = 0;
  // The scan relies on ids rising in the order of x, then y. At x = 5 it takes 14, skips both
  // cells of 11 because 11 is below 14, then takes 15. An id first met after a greater one would
  // get no panel.
  for (int x = 0; x < kSide; ++x) {
    map.panelIds.push_back(std::vector<int>(std::begin(kPanelIds[x]), std::end(kPanelIds[x])));
    for (int y = 0; y < kSide; ++y) {
      // Panels are numbered in the order of their first cells.
      if (kPanelIds[x][y] <= lastId) continue;
      lastId = kPanelIds[x][y];
      Panels panel = KindOfPanel(lastId);
      panel.id = static_cast<float>(lastId);
      panel.x = x;
      panel.y = y;
      // As ids run from 1 to 30 without gaps, id n ends up at index n - 1.
      map.panels.push_back(std::move(panel));
    }
  }
  return map;
}

}  // namespace Master
