/*
 * Defines the JSON field tables for what every web reply carries. A WebAPIResult holds a
 * CommonStatus, which in turn holds the player, team, request echo, error and header data, each
 * with its own table here. Concrete replies such as StartGameResponse build their tables on that
 * of WebAPIResult, so a field added to it is read and written for them too.
 */
#include "foundation/records/web_api_result.h"

#include "foundation/records/record_table.h"

// The names are the JSON keys, so renaming a member changes what is read from the server.
// Conversion follows the member's type, even where two records share a key: cost_card is a number
// in WebPlayer but text in PlayerStatus. The success and error_data of WebAPIResult and
// CommonStatus do not clash, as they sit in different JSON objects. WebPlayer already lists 46
// names of the 52 that one list can take.
VEXA_RECORD(NetworkData::ServerError, error_code, error_message, jump_flg)
VEXA_RECORD(NetworkData::RequestParam, module, controller, action, deviceId, request_time)
VEXA_RECORD(NetworkData::WebPlayer, player_id, player_name, team_id, job_id, message, fightable, tutorial, level,
            status, post_id, m, last_login, join_date, armor_id, armor_type, num, war_fightable, is_gmteam_player,
            is_ui_change, max_hp, max_gasoline, max_ep, hp, gasoline, ap, dp, ep, sp, cost, cost_card, attack, defense,
            emotion, speed, st, gold, exp, win, lose, recover_time, gas_recover_time, last_action, last_read_board,
            last_discharge, create_time, login_days)
VEXA_RECORD(NetworkData::PlayerStatus, player_id, max_hp, max_gasoline, max_ep, hp, gasoline, ap, dp, ep, sp, cost,
            cost_card, attack, defense, emotion, speed, st, gold, exp, win, lose, recover_time, gas_recover_time,
            last_action, last_read_board, last_discharge, armor_id, create_time, login_days)
VEXA_RECORD(NetworkData::TeamStatus, team_rank_id, team_id, team_name, level, team_rank_detail_id, win, lose,
            message_in_id, message_out_id, parent_team, create_time, member_count, timestamp, war_id, entry_type,
            entry_level, entry_min_level, entry_max_level, team_style, team_invite, exp, war_point, war_class,
            partition_id, attack, defense, max_hp, hp, kanpa, fightable, recover_time, lastupdate, team_rank_name,
            order_number, team_member_limit_number, default_flg, team_rank_css, tournament_id, team_rank_status_content,
            is_gm_team)
VEXA_RECORD(NetworkData::HeaderInfo, display_name, player_name, player_job, team_name, team_rank_name, team_rank_id,
            team_rank, header_display, footer_display, reload_display, is_ui_change, bgm_type, is_war, fightable, hp,
            max_hp, gasoline, max_gasoline, ep, max_ep, hp_interval, hp_cure_volume, gasoline_interval,
            gasoline_cure_volume, ep_interval, ep_cure_volume, level, exp, next_exp, gold, koban, gold_str, koban_str,
            gold_format, koban_format, is_gmteam_player, gacha_slot_url, gacha_slot_status, new_team_message,
            format_recover_time, format_gasoline_lastupdate, request_time, asset_version, must_update_version)
VEXA_RECORD(NetworkData::CommonStatus, success, unread_scenario_id, koban, coin, player, player_status, request_param,
            team, error_data, display_setting_info)
VEXA_RECORD(NetworkData::WebAPIResult, success, error_data, common)
