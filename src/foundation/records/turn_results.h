#pragma once

#include <string>

#include "foundation/records/absent.h"
#include "foundation/records/master.h"
#include "foundation/records/passive.h"

// What the server reports of each turn.
namespace NetworkData {

// One participant hit by an action.
struct AttackablePlayers {
  Array<std::string> statusEffects;
  Array<std::string> unsetStatusEffects;
  int id = 0;
  bool isCritical = false;
  bool isCut = false;
  bool isDoubleDamage = false;  // In the two parts `firstChangedHp` and `secondChangedHp`.
  bool isShadow = false;
  bool isForesight = false;
  bool isRevenge = false;
  bool isSteal = false;
  bool isUsingKamikaze = false;
  bool isLateBenefit = false;
  bool isLucky = false;
  int combo = 0;
  int changedHp = 0;
  int passiveRecoverValue = 0;
  int ketsujinValue = 0;
  int myGroupActionPoint = 0;
  int additionalDamage = 0;
  int dualWieldDamage = 0;
  int vulcanAddDamage = 0;
  int firstChangedHp = 0;
  int secondChangedHp = 0;
  int changedEp = 0;
  bool isPosChanged = false;  // The target was moved to (x, y).
  int x = 0;
  int y = 0;
  int maxPlusHp = 0;
  int plusHp = 0;
  int changedPlusHp = 0;

  bool SurvivedAttack() const;
  bool GetsPassiveSkill() const { return statusEffects.HasItems(); }
  bool GetsClearPassiveSkill() const { return unsetStatusEffects.HasItems(); }
};

// One castle hit.
struct AttackableGates {
  int id = 0;  // The id of the gate's panel.
  Array<std::string> statusEffects;
  Array<std::string> unsetStatusEffects;
  Records<Passive> passives;
  bool isCritical = false;
  int combo = 0;
  int defense = 0;
  int changedHp = 0;
  int additionalDamage = 0;
  int dualWieldDamage = 0;
  int firstChangedHp = 0;
  int secondChangedHp = 0;
  bool isDoubleDamage = false;
  bool isShadow = false;
  bool isForesight = false;
  bool isLateBenefitGuardian = false;
};

// A participant's state as a turn starts.
struct SyncPlayer {
  int id = 0;
  int gateId = 0;  // The castle of the participant's side.
  int x = 0;
  int y = 0;
  int hp = 0;
  int emotion = 0;
  int changedHp = 0;  // Regained as the turn starts.
  int changedEmotion = 0;
  int ketsujinValue = 0;
  int myGroupActionPoint = 0;
  bool isClear = false;
  bool isKibaAwake = false;
  Records<Passive> passives;
  bool canUseDeadly = false;
  bool canUseSuperDeadly = false;
  Array<std::string> nodeLogs;  // The server's trace lines.
};

// A participant's move. Fields that SyncPlayer also has hide those, which stay at zero: never read it as a SyncPlayer.
struct MovePlayer : SyncPlayer {
  int id = 0;
  int hp = 0;
  int ep = 0;
  int damageValue = 0;
  int recoveryValue = 0;
  int flameDamage = 0;
  int lacerationDamage = 0;
  int changedEp = 0;
  int ketsujinValue = 0;
  int myGroupActionPoint = 0;
  int x = 0;
  int y = 0;
  bool bump = false;
  bool isForesight = false;
  bool isLucky = false;
  Records<Passive> passives;
  bool isOnChaya = false;
  int warpPositionX = 0;  // A warp happened when this cell differs from (x, y).
  int warpPositionY = 0;
};

// A participant's action. It hides fields of SyncPlayer as MovePlayer does.
struct ActionPlayer : SyncPlayer {
  int id = 0;
  Shared<Master::Deadly> deadly;  // When present, it replaces the participant's deadly skill.
  std::string action;             // "A", "RS", "LS", "D", "SP_D", "B", "I" or "W".
  int hp = 0;
  int emotion = 0;
  int changedHp = 0;
  int changedEmotion = 0;
  int ketsujinValue = 0;
  int myGroupActionPoint = 0;
  bool isForesight = false;
  bool isLucky = false;
  Records<AttackablePlayers> attackablePlayers;
  Records<AttackableGates> attackableGates;
  Records<Master::Panels> changeMass;  // Map cells that the action replaced.
  Records<Passive> passives;
  Array<std::string> statusEffects;
  bool deadlyActivated = false;
  int enemySkillReactivationAssetId = 0;
  int actionOrder = 0;  // The place in the replay.
};

// A team's castle hit points.
struct SyncGroup {
  int groupId = 0;
  int hp = 0;
};

// The state of a team's castle.
struct ActionGroup {
  int id = 0;  // A team id.
  int hp = 0;
  int maxHp = 0;
  int damage = 0;
  int penaltyDamage = 0;
  bool isPenaltyDamage = false;
};

}  // namespace NetworkData
