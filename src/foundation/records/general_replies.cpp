/*
 * Lists the fields of the generals screen's reply and of its three parts for the record table;
 * StoneGrant names the parts as its own fields and takes the rest from NetworkData::WebAPIResult.
 */
#include "foundation/records/general_replies.h"

#include "foundation/records/record_table.h"

// The names are those of the struct members. Scenario has `releace_condition` where GeneralChara
// has `release_condition`, so an entry cannot be copied from one to the other.
VEXA_RECORD(Response::General, general_id, general_name, general_img, area_id, area_name, hp, attack, defense, speed,
            emotion, cost, gender, skill_id, skill_name, skill_description, is_disable, show_number, avatar_url, bg_url,
            frame_url, team_id, team_name)
VEXA_RECORD(Response::GeneralChara, player_id, general_id, scenario_id, stone_num, need_stone, series_number_name,
            is_select, is_last_max, title, series_number, is_init, is_clear_addition, scenario_type_id,
            release_condition, label_name, next_scenario_id, open_time, general_name, general_img, area_id, gender,
            skill_id, show_number)
VEXA_RECORD(Response::Scenario, general_id, scenario_id, stone_num, is_select, title, series_number, need_stone,
            is_init, is_clear_addition, scenario_type_id, releace_condition, label_name, next_scenario_id, open_time,
            is_last_max)
VEXA_DERIVED_RECORD(Response::StoneGrant, NetworkData::WebAPIResult, general, general_list, scenario,
                    stock_general_stone_num)
