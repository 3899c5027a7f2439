/*
 * Colours the cells of a range grid, turning offsets from the wearer into row and cell indices.
 */
#include "gear/popups/skill_effect_presenter.h"

#include "engine/ui/image.h"

namespace {

constexpr Color kWearer{1, 0.9215686f, 0.01568628f, 1};

bool IsOnBoard(int offset) { return offset >= -SkillEffectPresenter::kReach && offset <= SkillEffectPresenter::kReach; }

}  // namespace

void SkillRowPresenter::UpdatePosicionColor(int x, Color color) { cells.at(x)->color = color; }

void SkillEffectPresenter::UpdateDisplay(const Array<Position>& effectPositions, Color color) {
  for (const Position& offset : effectPositions.OrEmpty()) UpdateRows(offset.y, offset.x, color);
}

void SkillEffectPresenter::UpdateRows(int y, int x, Color color) {
  // Rows are stored from the top while y grows upwards, hence the minus: offset x = 2, y = 1 is
  // rows[4], cells[7]. The check keeps both indices within 0 to 10, as at() would throw.
  if (IsOnBoard(x) && IsOnBoard(y)) rows.at(kReach - y)->UpdatePosicionColor(x + kReach, color);
}

void SkillEffectPresenter::Reset(bool isNewUI) {
  for (const auto& row : rows) {
    for (const auto& cell : row->cells) cell->color = isNewUI ? colors::kWhite : SkillRowPresenter::kGrey;
  }
  // Last, or the loop would paint over the centre.
  UpdateRows(0, 0, kWearer);
}
