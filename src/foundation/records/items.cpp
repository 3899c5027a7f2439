/*
 * Lists the fields of items, their skills and their pop-up details for the record table. The
 * smaller records come first and the larger ones hold them: GrowInfo goes into Protection, and
 * WebColor, WebSkill, WebWeaponSkill, WebCardSkill and Protection go into WebItem, while
 * ItemPopupDetail takes the three skill records, Protection and ItemPopupDataOwnedItemData. The
 * Master crown skills and Position, which ItemPopupDetail also holds, have no entry here.
 * WebArmedItem stands apart, with flat fields and no nested record.
 */
#include "foundation/records/items.h"

#include "foundation/records/record_table.h"

// A name belongs to its own struct and can have another type elsewhere, so check the header before
// copying an entry. `item_id` is an int in WebItem but text in WebArmedItem and WebColor, and
// `cost` and `level` are ints in WebItem but text in WebArmedItem. Near-twins are separate fields:
// WebWeaponSkill lists both `effect_entire_flg` and `is_effect_entire`, and both `parameter1` and
// `parameter_1_card_skill_effect_flg`. Dropping one because the other is there would leave its
// member without an entry.
VEXA_RECORD(Equipment::GrowInfo, protection_lv, type, effect, limit_effect_param)
VEXA_RECORD(Equipment::Protection, id, player_limit_effect_param, is_hidden_growth, name, type, rarity, feature_id, lv,
            effect_param, description, image_url, grow_info)
VEXA_RECORD(NetworkData::WebColor, item_id, color_id, color_name, avatar_id)
VEXA_RECORD(NetworkData::WebSkill, skill_id, name, power, level, use_gasoline, use_ep, skill_type, difficulty_id,
            class_type, required_exp, effect1, effect2, auto_superior_rate, auto_inferior_rate, comment,
            special_comment)
VEXA_RECORD(NetworkData::WebWeaponSkill, group_battle_skill_weapon_id, group_battle_skill_weapon_name,
            group_battle_skill_weapon_type_id, group_battle_skill_weapon_effect_size_id, job_id, use_ep,
            content_explain, effect_entire_flg, group_battle_skill_weapon_effect_object_type_id,
            group_battle_skill_weapon_effect_range_id, parameter1, parameter2, parameter3, parameter4,
            assetbundle_version, assetbundle_name, soundbundle_version, soundbundle_name,
            group_battle_skill_weapon_type_name, group_battle_skill_weapon_type_code, content_effect, content_detail,
            parameter_1_card_skill_effect_flg, parameter_2_card_skill_effect_flg, parameter_3_card_skill_effect_flg,
            parameter_4_card_skill_effect_flg, group_battle_skill_weapon_effect_size_code,
            group_battle_skill_weapon_effect_size_name, owned_item_id, job_name, job_code, is_effect_entire,
            content_effect_explain, is_parameter_1_card_skill_effect, is_parameter_2_card_skill_effect,
            is_parameter_3_card_skill_effect, is_parameter_4_card_skill_effect)
VEXA_RECORD(NetworkData::WebCardSkill, skill_card_id, name, job_id, skill_card_pattern_id,
            group_battle_skill_weapon_type_id, effect_param, description, skill_card_pattern_name,
            skill_card_pattern_code, skill_card_pattern_explain, job_name, job_code,
            group_battle_skill_weapon_type_code, card_skill_effect_content, skill_level)
VEXA_RECORD(NetworkData::WebItem, item_id, is_resonance, item_id_str, item_set_id, item_set_name, item_name, attack,
            defense, emotion, speed, current_ap, current_dp, current_ep, current_sp, current_hp, cost, cost_card,
            parts_kind, price, mobacoin, sell_price, max_life, image, description, break_rate, rarity, default_color_id,
            sale_price, job_id, start_display, owned_total_num, owned_homemade_num, item_num, repair_set_id,
            owned_item_id, owned_item_id_str, repair_set_name, armed_position_id, armable, level, skills, weapon_skills,
            card_skills, colors, protection_skills, protection_flag, is_group_battle_favorite, lock_status)
VEXA_RECORD(NetworkData::WebArmedItem, parts_name, is_resonance, parts_id, parts_type, position_id, item_name, image,
            owned_item_id, owned_item_id_str, item_id, color_id, min_team_level, ev_id, sum_item_status, cost,
            cost_card, rarity, player_id, life, max_life, ap, dp, sp, ep, tune_ap, tune_dp, tune_sp, tune_ep, attack,
            defense, emotion, speed, total_tune, exp, skill_num, skill_exp, level, upgrade, tune_star, total_times)
VEXA_RECORD(NetworkData::ItemPopupDataOwnedItemData, is_resonance, resonance_ap, resonance_dp, resonance_sp,
            resonance_ep, broken_attack, broken_defense, broken_speed, broken_emotion, nonbroken_attack,
            nonbroken_defense, nonbroken_speed, nonbroken_emotion)
VEXA_RECORD(NetworkData::ItemPopupDetail, item_tune_level, item_tune_max_level, item_tune_exp_gauge, is_tune_star,
            tune_star, owned_item_data, skills, weapon_skills, card_skills, move_range, attack_range,
            weapon_skill_range, crown_skill_job_skills, crown_skill_status_skills, crown_skill_utility_skills,
            protection_skills)
