#pragma once

#include <string>
#include <vector>

#include "foundation/records/absent.h"
#include "foundation/records/master.h"
#include "foundation/records/position.h"

// The participants and teams as a match is set up.
namespace NetworkData {

// A buddy's own values.
struct BuddyStatus {
  int hp = 0;
  int attack = 0;
  int defense = 0;
  int emotion = 0;
  int speed = 0;
};

// One cell of a buddy blast, as an offset.
struct BuddySkillBlastPosition {
  int x = 0;
  int y = 0;
};

// The special effect of a buddy blast.
struct SpecialEffectInfo {
  int special_effect_id = 0;
  int special_effect_type = 0;
  std::string special_effect_code;
  std::string targetSpecialEffectCode;
};

// A buddy's blast skill.
struct BuddySkillBlast {
  int buddySkillBlastId = 0;
  std::string effectTypeCode;
  std::string targetEffectTypeCode;
  int effectLevel = 0;
  int useAp = 0;  // The team's action points that it costs.
  float parameter1 = 0;
  float parameter2 = 0;
  float parameter3 = 0;
  float parameter4 = 0;
  std::string contentExplain;
  int assetId = 0;
  int seId = 0;
  Shared<SpecialEffectInfo> specialEffectInfo;
  Records<BuddySkillBlastPosition> rangeInfo;
  std::vector<Position> rangePositions;  // Not on the wire: the participant view fills it from `rangeInfo`.
};

// A participant's companion.
struct Buddy {
  std::string buddyUrl;
  std::string buddyThumUrl;
  std::string buddyName;
  Shared<BuddySkillBlast> buddySkillBlast;
  Shared<BuddyStatus> buddyStatus;
};

// A participant's three card slots.
struct InitPlayerCards {
  std::string displayCardUrl;
  int displaySkillCardId = 0;  // 0 for none.
  std::string newCardUrl;
  std::string newCardUrl1;
  std::string newCardUrl2;
  int skillCardId = 0;  // 0 or less for none.
  std::string skillCardItemName;
  int skillCardLevel = 0;
  int skillCardId1 = 0;
  std::string skillCardItemName1;
  int skillCardLevel1 = 0;
  int skillCardId2 = 0;
  std::string skillCardItemName2;
  int skillCardLevel2 = 0;
  Shared<Master::CardSkill> skillCard;
  Shared<Master::CardSkill> skillCard1;
  Shared<Master::CardSkill> skillCard2;

  // The card shown for the participant, if any.
  Shared<Master::CardSkill> GetDefaultCard() const;
};

// One participant.
struct InitPlayer : InitPlayerCards {
  int id = 0;
  int groupId = 0;     // 1 is the red team, the other is blue.
  int groupOrder = 0;  // The place within the team, from 1.
  std::string name;
  int x = 0;
  int y = 0;
  int level = 0;
  int attack = 0;
  int defense = 0;
  int speed = 0;
  int jobId = 0;
  std::string jobName;
  bool isFloatable = false;  // Floats over obstacles.
  int maxHp = 0;
  int maxEmotion = 0;
  Array<Position> movablePositions;  // Offsets from the participant's cell.
  Array<Position> attackablePositions;
  std::string avatarUrl;
  std::string thumUrl;
  bool isAI = false;
  int rightSkillWeaponId = 0;  // 0 or less for none.
  std::string rightWeaponThumbnailUrl;
  std::string rightSkillWeaponItemName;
  int leftSkillWeaponId = 0;
  std::string leftWeaponThumbnailUrl;
  std::string leftSkillWeaponItemName;
  Shared<Master::Weapon> rightSkillWeapon;
  Shared<Master::Weapon> leftSkillWeapon;
  Records<Master::Protection> protectionSkills;
  bool isReady = false;
  int assetId = 0;
  int seId = 0;
  bool canDeadly = false;
  bool canSuperDeadly = false;
  Shared<Master::Deadly> deadly;
  Records<Master::CrownSkillJobSKill> crownSkillJobSkills;
  Records<Master::CrownSkillStatusSkill> crownSkillStatusSkills;
  Records<Master::CrownSkillUtilitySkill> crownSkillUtilitySkills;
  Shared<Buddy> buddy;
  int buddySkillOpenStatus = 0;
  Array<std::string> nodeLogs;
};

// One team, with the hit points of its castle.
struct InitGroup {
  int groupId = 0;
  std::string name;
  int maxHp = 0;
};

}  // namespace NetworkData
