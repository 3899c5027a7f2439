/*
 * Defines the field tables for participants, their buddies and teams, and picks the card shown for
 * a participant. InitPlayer builds on the table of InitPlayerCards, so the card slots are listed
 * once, in the base.
 */
#include "foundation/records/participants.h"

#include "foundation/records/record_table.h"

// BuddySkillBlast::rangePositions is left out of its list on purpose, being filled from rangeInfo
// after reading.
VEXA_RECORD(NetworkData::BuddyStatus, hp, attack, defense, emotion, speed)
VEXA_RECORD(NetworkData::BuddySkillBlastPosition, x, y)
VEXA_RECORD(NetworkData::SpecialEffectInfo, special_effect_id, special_effect_type, special_effect_code,
            targetSpecialEffectCode)
VEXA_RECORD(NetworkData::BuddySkillBlast, buddySkillBlastId, effectTypeCode, targetEffectTypeCode, effectLevel, useAp,
            parameter1, parameter2, parameter3, parameter4, contentExplain, assetId, seId, specialEffectInfo, rangeInfo)
VEXA_RECORD(NetworkData::Buddy, buddyUrl, buddyThumUrl, buddyName, buddySkillBlast, buddyStatus)
VEXA_RECORD(NetworkData::InitPlayerCards, displayCardUrl, displaySkillCardId, newCardUrl, newCardUrl1, newCardUrl2,
            skillCardId, skillCardItemName, skillCardLevel, skillCardId1, skillCardItemName1, skillCardLevel1,
            skillCardId2, skillCardItemName2, skillCardLevel2, skillCard, skillCard1, skillCard2)
VEXA_DERIVED_RECORD(NetworkData::InitPlayer, NetworkData::InitPlayerCards, id, groupId, groupOrder, name, x, y, level,
                    attack, defense, speed, jobId, jobName, isFloatable, maxHp, maxEmotion, movablePositions,
                    attackablePositions, avatarUrl, thumUrl, isAI, rightSkillWeaponId, rightWeaponThumbnailUrl,
                    rightSkillWeaponItemName, leftSkillWeaponId, leftWeaponThumbnailUrl, leftSkillWeaponItemName,
                    rightSkillWeapon, leftSkillWeapon, protectionSkills, isReady, assetId, seId, canDeadly,
                    canSuperDeadly, deadly, crownSkillJobSkills, crownSkillStatusSkills, crownSkillUtilitySkills, buddy,
                    buddySkillOpenStatus, nodeLogs)
VEXA_RECORD(NetworkData::InitGroup, groupId, name, maxHp)

Shared<Master::CardSkill> NetworkData::InitPlayerCards::GetDefaultCard() const {
  // This test must come first: an empty slot also has the id 0 and would otherwise match.
  if (displaySkillCardId == 0) return nullptr;
  // With a displayed id of 7 and slot ids 3, 7 and 0, the second test matches and skillCard1 is
  // returned. If two slots share the id, the earlier one wins. The result can be null even on a
  // match, when that slot's record is absent.
  if (displaySkillCardId == skillCardId) return skillCard;
  if (displaySkillCardId == skillCardId1) return skillCard1;
  if (displaySkillCardId == skillCardId2) return skillCard2;
  // The displayed id belongs to none of the three slots.
  return nullptr;
}
