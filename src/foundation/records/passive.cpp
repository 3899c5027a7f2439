/*
 * Gives a passive effect its JSON field table, turns its text type into an enum value and sorts
 * kinds into buffs and debuffs, separately for participants and for castles. The four tests are
 * independent lists, so a kind can be in several or in none: damage_reduction is a buff in both
 * settings, while none, reborn, survive and eagle are in no list.
 */
#include "foundation/records/passive.h"

#include <algorithm>

#include "foundation/core/enum_common.h"
#include "foundation/records/record_table.h"

VEXA_RECORD(NetworkData::Passive, turn, type, value1, value2, value3, value, enabled)

namespace NetworkData {
namespace {

using enum PassiveType;

bool IsAmong(PassiveType kind, std::initializer_list<PassiveType> kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

}  // namespace

std::optional<PassiveType> Passive::Kind() const {
  PassiveType kind{};
  // A failed parse gives nullopt and not the zero value, so an unknown name stays distinct from
  // the real kind none.
  return EnumCommon::TryParse(type, kind) ? std::optional(kind) : std::nullopt;
}

bool Passive::IsBuffEffect(PassiveType kind) {
  return IsAmong(kind, {attackUp,
                        defenseUp,
                        speedUp,
                        superPower,
                        regen,
                        shadow,
                        iainuki,
                        fireSupport,
                        additionalAttack,
                        kiba,
                        foresight,
                        firstAttack,
                        dualWield,
                        fightingSpirit,
                        _30foresight,
                        mouen,
                        rizin,
                        damage_reduction,
                        _throw,
                        reflect,
                        skill_param_up,
                        all_foresight,
                        emotion_cost_zero,
                        special_movable_area,
                        hp_plus,
                        perfect_foresight});
}

bool Passive::IsDebuffEffect(PassiveType kind) {
  return IsAmong(kind,
                 {attackDown, defenseDown, speedDown, unmovable, skillUnavailable, comboUp, weakness, _catch, flame,
                  waterBound, laceration, curious, unrecovery, feelfoggy, neo_laceration, sacrifice_hold, sacrifice});
}

// Not a subset of IsBuffEffect: castleReflect and reraise are buffs only here, and a participant's
// reflect does not count for a castle.
bool Passive::IsCastleBuffEffect(PassiveType kind) { return IsAmong(kind, {castleReflect, damage_reduction, reraise}); }

bool Passive::IsCastleDeBuffEffect(PassiveType kind) { return IsAmong(kind, {comboUp, flame, unrecovery}); }

}  // namespace NetworkData
