/*
 * Registers the records of the equipment replies with the record table, by naming each struct and
 * its fields. An entry lists the members that the header declares, in the same order, and a record
 * held by another has its entry before that of its holder. There is no logic here: defaults and
 * notes on single fields stand in the header.
 */
#include "gear/common/equipment_records.h"

#include "foundation/records/record_table.h"

// A member that is added, renamed or taken out in the header needs the same change in its entry,
// since the two lists are kept by hand. ResponseDetail is the one with a base: its entry names
// DetailSkills second and then lists its own fields only, so a new skill field goes into the
// DetailSkills entry alone. A nested record is named like a plain field, as colors is in Equip.
// Position, Protection and the Master skills are used here but have no entry in this list.
VEXA_RECORD(Equipment::Status, attack, defense, speed, emotion, cost, max_cost, cost_card, max_cost_card)
VEXA_RECORD(Equipment::DiffStatus, attack, defense, speed, emotion, cost, cost_card)
VEXA_RECORD(Equipment::Item, item_id, item_name, image, description, cost, cost_card, rarity, job_id, parts_kind,
            default_color_id, owned_item_id, armable, is_armable, armor_id, level, current_ap, current_dp, current_sp,
            current_ep, current_hp, lock_status)
VEXA_RECORD(Equipment::Colors, color_id, color_code)
VEXA_RECORD(Equipment::Equip, position_id, item_name, color_id, owned_item_id, avatar_id, level, life, max_life,
            break_ap, break_dp, break_sp, break_ep, current_ap, current_dp, current_sp, current_ep, current_hp, cost,
            job_id, image, is_trial, colors, is_card)
VEXA_RECORD(Equipment::Category, category_id, category_type, category_name, default_position_id, is_remove, is_card)
VEXA_RECORD(Equipment::PartsKind, parts_kind, parts_kind_name, position_id)
VEXA_RECORD(Equipment::ResponseInit, avatar_url, bg_url, frame_url, status, item, resource_url, equip, select_category,
            category, parts_kind, is_card)
VEXA_RECORD(Equipment::ResponseTrial, result, avatar_url, bg_url, frame_url, another_position_id, status, equip,
            diff_status, colors)
VEXA_RECORD(Equipment::ResponseRemove, avatar_url, bg_url, frame_url, status, diff_status, equip, trial_equip)
VEXA_RECORD(Equipment::DetailSkills, is_skill, skill_name, skill_use_ep, skill_effect, skill_description, skill_level,
            is_gb_skill, gb_skill_id, gb_skill_name, gb_skill_use_ep, gb_skill_effect, gb_skill_description,
            is_card_skill, card_skill_name, card_skill_description, card_skill_level, move_range, attack_range,
            weapon_skill_range, is_deadly_skill, skill_deadly_name, skill_deadly_explain, skill_deadly_range,
            crown_skill_job_skills, crown_skill_status_skills, crown_skill_utility_skills, protection_skills)
VEXA_DERIVED_RECORD(Equipment::ResponseDetail, Equipment::DetailSkills, owned_item_id, job_id, item_id, item_name, cost,
                    description, image, level, max_level, attack, max_attack, defense, max_defense, speed, max_speed,
                    emotion, max_emotion, resonance_set_id, resonance_ap, resonance_dp, resonance_sp, resonance_ep,
                    break_rate, closeness_rate, is_tune_star, is_btn_tune, is_weapon, tune_star, tune_exp_gauge,
                    is_resonance)
VEXA_RECORD(Equipment::Favorite, favorite_id, favorite_name, is_exists, avatar_url, card_url, job_id, card_job_id,
            is_group_battle_favorite)
VEXA_RECORD(Equipment::ResponseFavoriteList, favorite)
VEXA_RECORD(Equipment::ResponseFavoriteDetail, is_exists, favorite_id, avatar_url, bg_url, frame_url, resource_url,
            status, card)
VEXA_RECORD(Equipment::GroupBattleFavorite, favorite_id, update_type, result, error_type)
VEXA_RECORD(Equipment::FavoriteName, result, error_type)
VEXA_RECORD(Equipment::ResonanceList, item_id, item_name, image, is_stock)
VEXA_RECORD(Equipment::ResponseResonance, is_card, resonance)
VEXA_RECORD(Equipment::LockStatuses, owned_item_id, lock_status)
VEXA_RECORD(Equipment::ResponseLock, result, lock_statuses, error_type)
