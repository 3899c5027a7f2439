#pragma once

#include <vector>

#include "engine/prelude.h"
#include "foundation/records/absent.h"
#include "foundation/records/position.h"

// One row of a range grid.
class SkillRowPresenter : public Component {
 public:
  static constexpr Color kMarked{1, 0, 1, 1};
  static constexpr Color kGrey{0.298f, 0.298f, 0.298f, 1};

  std::vector<Ref<Image>> cells;  // From the left.

  void UpdatePosicionColor(int x, Color color = kMarked);
  void ResetPosicionColor(int x) { UpdatePosicionColor(x, kGrey); }
};

// A board centred on the wearer, on which a range is marked.
class SkillEffectPresenter : public Component {
 public:
  static constexpr int kReach = 5;

  std::vector<Ref<SkillRowPresenter>> rows;  // From the top.

  // Earlier marks stay. Offsets beyond the board are passed over.
  void UpdateDisplay(const Array<Position>& effectPositions, Color color = SkillRowPresenter::kMarked);
  void UpdateRows(int y, int x, Color color = SkillRowPresenter::kMarked);
  // White cells, or grey ones, around a yellow centre.
  void Reset(bool isNewUI);
};
