#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>

namespace NetworkData {

// The kinds of passive effect, numbered from 0. The wire carries their names.
BOOST_DEFINE_ENUM_CLASS(PassiveType, none, reborn, attackUp, defenseUp, speedUp, attackDown, defenseDown, speedDown,
                        unmovable, skillUnavailable, survive, superPower, regen, shadow, iainuki, fireSupport,
                        additionalAttack, kiba, foresight, firstAttack, castleReflect, dualWield, fightingSpirit,
                        _30foresight, mouen, rizin, comboUp, weakness, damage_reduction, _catch, _throw, flame,
                        waterBound, reraise, laceration, curious, eagle, unrecovery, feelfoggy, reflect, skill_param_up,
                        all_foresight, emotion_cost_zero, special_movable_area, neo_laceration, sacrifice_hold,
                        sacrifice, hp_plus, perfect_foresight)

// One effect that lasts on a participant or a castle.
struct Passive {
  int turn = 0;      // Turns left.
  std::string type;  // The name of a PassiveType, in any letter case.
  float value1 = 0;
  float value2 = 0;
  float value3 = 0;
  int value = 0;
  bool enabled = false;

  // The kind that `type` names; nothing for a name that this client does not know.
  std::optional<PassiveType> Kind() const;

  static bool IsBuffEffect(PassiveType kind);
  static bool IsDebuffEffect(PassiveType kind);
  static bool IsCastleBuffEffect(PassiveType kind);
  static bool IsCastleDeBuffEffect(PassiveType kind);
};

}  // namespace NetworkData
