/*
 * Defines the field tables through which the JSON reader and writer reach the master records. Each
 * line ties a struct to the members that take part, and the generic code finds the table through
 * TypeOf. Position and Coordinate have their tables here too, though they lie outside the Master
 * namespace.
 */
#include "foundation/records/master.h"

#include "foundation/records/record_table.h"

// A member added to a struct has to be added to its list as well. A derived record lists only its
// own members and names its base: CrownSkillJobSKill adds jobId and effectParam to the id, name,
// type, rarity and description of CrownSkill.
VEXA_RECORD(Master::Panels, id, groupId, x, y, width, height, code, name, isCollision, typeName, typeCode, damageRate,
            recoveryRate)
VEXA_RECORD(Master::Map, width, height, backgroundUrl, panelIds, panels)
VEXA_RECORD(Master::Pairs, id, panelId)
VEXA_RECORD(Master::Job, id, name, isFloatable, moveablePositions, attackablePositions)
VEXA_RECORD(Master::Weapon, id, jobId, name, explain, effectEntire, assetBundleVersion, assetBundleName, effectType,
            effectRange, effectRangeSe, useEp, effectablePositions, assetId, seId, isFullScreenAnimation)
VEXA_RECORD(Master::CardSkill, id, name, explain, patternCode, jobId)
VEXA_RECORD(Master::Deadly, id, jobId, name, type, typeCode, explain, isEffectEntire, effectEntire, effectRange,
            effectRangeSe, effectObjectTypeCode, effectType, effectablePositions, assetId, seId)
VEXA_RECORD(Master::Protection, id, name, type, rarity, featureId, lv, effectParam, description, imageUrl)
VEXA_RECORD(Master::CrownSkill, id, name, type, rarity, description)
VEXA_DERIVED_RECORD(Master::CrownSkillJobSKill, Master::CrownSkill, jobId, effectParam)
VEXA_DERIVED_RECORD(Master::CrownSkillStatusSkill, Master::CrownSkill, attackChange, defenceChange, speedChange,
                    kiaiChange)
VEXA_DERIVED_RECORD(Master::CrownSkillUtilitySkill, Master::CrownSkill, utilityType, effectParam)
VEXA_RECORD(Master::Item, id, name, recoveryHp, recoveryEp, description, imageUrl)
VEXA_RECORD(Master::ResonanceSet, resonance_set_id, card_item_id, upgrade_card_item_id, target_item_id, upgrade_item_id,
            chara_id)
VEXA_RECORD(Master::ResonanceSetEffect, resonance_effect_set_id, resonance_set_id, effect_id, power)
VEXA_RECORD(Position, x, y)
VEXA_RECORD(Coordinate, x, y)
