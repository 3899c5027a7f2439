/*
 * Works out how long a hit's read-out takes: each overload lists the conditions that add a label,
 * and SecondsFor turns their count into seconds.
 */
#include "battle/rules/read_out_time.h"

#include <algorithm>

namespace {

constexpr float kSecondsEach = 0.35f;
constexpr int kArrowStormNumbers = 3;

// There is always one label; each of `extras` that holds adds another.
float SecondsFor(std::initializer_list<bool> extras, int arrowStormActionOrder) {
  // A critical hit on a gate with a combo of 3 and an action order of 2 has 1 + 2 + 3 = 6 labels,
  // so 2.1 seconds.
  const auto labels = 1 + std::ranges::count(extras, true) + (arrowStormActionOrder > 0 ? kArrowStormNumbers : 0);
  return kSecondsEach * static_cast<float>(labels);
}

}  // namespace

float ReadOutSeconds(const NetworkData::AttackablePlayers& hit, int arrowStormActionOrder) {
  // A change of HP or EP alone is covered by the label that is always counted; only both together
  // need another.
  return SecondsFor({hit.changedHp != 0 && hit.changedEp != 0, hit.isDoubleDamage, hit.additionalDamage > 0,
                     hit.dualWieldDamage > 0, hit.isShadow, hit.isCritical, hit.isCut, hit.SurvivedAttack(),
                     hit.isForesight, hit.isRevenge, hit.isSteal, hit.isLateBenefit, hit.isLucky, hit.combo >= 2},
                    arrowStormActionOrder);
}

float ReadOutSeconds(const NetworkData::AttackableGates& hit, int arrowStormActionOrder) {
  return SecondsFor({hit.isCritical, hit.additionalDamage > 0, hit.dualWieldDamage > 0, hit.isShadow, hit.combo >= 2,
                     hit.isForesight, hit.isLateBenefitGuardian},
                    arrowStormActionOrder);
}
