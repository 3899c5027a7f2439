/*
 * Defines the JSON field tables of the turn reports and the test for a target that outlived a hit.
 * MovePlayer and ActionPlayer extend the SyncPlayer table: keys they list again fill their own
 * fields, and the rest, such as gateId, fill the SyncPlayer part.
 */
#include "foundation/records/turn_results.h"

#include <algorithm>

#include "foundation/records/record_table.h"

// A field left out of its list is neither read nor written. In the derived lists, dropping hp from
// MovePlayer would send the key to the hidden SyncPlayer::hp and leave MovePlayer::hp at 0.
VEXA_RECORD(NetworkData::AttackablePlayers, statusEffects, unsetStatusEffects, id, isCritical, isCut, isDoubleDamage,
            isShadow, isForesight, isRevenge, isSteal, isUsingKamikaze, isLateBenefit, isLucky, combo, changedHp,
            passiveRecoverValue, ketsujinValue, myGroupActionPoint, additionalDamage, dualWieldDamage, vulcanAddDamage,
            firstChangedHp, secondChangedHp, changedEp, isPosChanged, x, y, maxPlusHp, plusHp, changedPlusHp)
VEXA_RECORD(NetworkData::AttackableGates, id, statusEffects, unsetStatusEffects, passives, isCritical, combo, defense,
            changedHp, additionalDamage, dualWieldDamage, firstChangedHp, secondChangedHp, isDoubleDamage, isShadow,
            isForesight, isLateBenefitGuardian)
VEXA_RECORD(NetworkData::SyncPlayer, id, gateId, x, y, hp, emotion, changedHp, changedEmotion, ketsujinValue,
            myGroupActionPoint, isClear, isKibaAwake, passives, canUseDeadly, canUseSuperDeadly, nodeLogs)
VEXA_DERIVED_RECORD(NetworkData::MovePlayer, NetworkData::SyncPlayer, id, hp, ep, damageValue, recoveryValue,
                    flameDamage, lacerationDamage, changedEp, ketsujinValue, myGroupActionPoint, x, y, bump,
                    isForesight, isLucky, passives, isOnChaya, warpPositionX, warpPositionY)
VEXA_DERIVED_RECORD(NetworkData::ActionPlayer, NetworkData::SyncPlayer, id, deadly, action, hp, emotion, changedHp,
                    changedEmotion, ketsujinValue, myGroupActionPoint, isForesight, isLucky, attackablePlayers,
                    attackableGates, changeMass, passives, statusEffects, deadlyActivated,
                    enemySkillReactivationAssetId, actionOrder)
VEXA_RECORD(NetworkData::SyncGroup, groupId, hp)
VEXA_RECORD(NetworkData::ActionGroup, id, hp, maxHp, damage, penaltyDamage, isPenaltyDamage)

bool NetworkData::AttackablePlayers::SurvivedAttack() const {
  // An absent list counts as no effects. The match is exact, letter case included, unlike the
  // names in Passive::type.
  return std::ranges::count(statusEffects.OrEmpty(), "survive") > 0;
}
