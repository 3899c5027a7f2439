#pragma once

#include <vector>

#include "foundation/records/position.h"

// The ranges of the superior jobs that the server does not send, as offsets from a participant's cell.
namespace HigherOrderJobRange {

std::vector<Position> KibaMovableRange();
std::vector<Position> KibaAwakeMovableRange();
std::vector<Position> RizinMovableRange();
std::vector<Position> WaterBoundMovableRange();
std::vector<Position> WaterBoundAttackRange();
std::vector<Position> KetsujinSekkouAttackRange();
std::vector<Position> MouenBakuhatsuAttackRange();
std::vector<Position> HishoAddSkillWeaponRange();

}  // namespace HigherOrderJobRange
