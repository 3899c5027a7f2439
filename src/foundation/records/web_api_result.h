#pragma once

#include <string>

#include "foundation/records/absent.h"

// What every reply of the web API carries. Many of the server's numbers are held as text.
namespace NetworkData {

// Why a request was refused.
struct ServerError {
  std::string error_code;  // The error pop-up's title.
  std::string error_message;
  std::string jump_flg;
};

// The server's echo of the request.
struct RequestParam {
  std::string module;
  std::string controller;
  std::string action;
  std::string deviceId;
  std::string request_time;
};

// The player.
struct WebPlayer {
  std::string player_id;
  std::string player_name;
  std::string team_id;
  std::string job_id;
  std::string message;
  std::string fightable;
  std::string tutorial;
  std::string level;
  std::string status;
  std::string post_id;
  std::string m;
  std::string last_login;
  std::string join_date;
  std::string armor_id;
  std::string armor_type;
  std::string num;
  std::string war_fightable;
  std::string is_gmteam_player;
  std::string is_ui_change;
  std::string max_hp;
  std::string max_gasoline;
  std::string max_ep;
  std::string hp;
  std::string gasoline;  // Stamina.
  std::string ap;
  std::string dp;
  std::string ep;
  std::string sp;
  int cost = 0;
  int cost_card = 0;
  int attack = 0;
  int defense = 0;
  int emotion = 0;
  int speed = 0;
  std::string st;
  std::string gold;  // Zeni.
  std::string exp;
  std::string win;
  std::string lose;
  std::string recover_time;
  std::string gas_recover_time;
  std::string last_action;
  std::string last_read_board;
  std::string last_discharge;
  std::string create_time;
  std::string login_days;
};

// The player's status values.
struct PlayerStatus {
  std::string player_id;
  std::string max_hp;
  std::string max_gasoline;
  std::string max_ep;
  std::string hp;
  std::string gasoline;
  std::string ap;
  std::string dp;
  std::string ep;
  std::string sp;
  int cost = 0;
  std::string cost_card;  // Empty for none.
  int attack = 0;
  int defense = 0;
  int emotion = 0;
  int speed = 0;
  std::string st;
  std::string gold;
  std::string exp;
  std::string win;
  std::string lose;
  std::string recover_time;
  std::string gas_recover_time;
  std::string last_action;
  std::string last_read_board;
  std::string last_discharge;
  std::string armor_id;
  std::string create_time;
  std::string login_days;
};

// The player's team.
struct TeamStatus {
  std::string team_rank_id;
  std::string team_id;
  std::string team_name;
  std::string level;
  std::string team_rank_detail_id;
  std::string win;
  std::string lose;
  std::string message_in_id;
  std::string message_out_id;
  std::string parent_team;
  std::string create_time;
  std::string member_count;
  std::string timestamp;
  std::string war_id;
  std::string entry_type;
  std::string entry_level;
  std::string entry_min_level;
  std::string entry_max_level;
  std::string team_style;
  std::string team_invite;
  std::string exp;
  std::string war_point;
  std::string war_class;
  std::string partition_id;
  std::string attack;
  std::string defense;
  std::string max_hp;
  std::string hp;
  std::string kanpa;
  std::string fightable;
  std::string recover_time;
  std::string lastupdate;
  std::string team_rank_name;
  std::string order_number;
  std::string team_member_limit_number;
  std::string default_flg;
  std::string team_rank_css;
  std::string tournament_id;
  Array<std::string> team_rank_status_content;
  bool is_gm_team = false;
};

// What the native header and footer show, and the versions that the server asks for.
struct HeaderInfo {
  std::string display_name;
  std::string player_name;
  int player_job = 0;
  std::string team_name;
  std::string team_rank_name;
  int team_rank_id = 0;
  int team_rank = 0;
  bool header_display = false;
  bool footer_display = false;
  bool reload_display = false;  // Reload the page on returning to the foreground.
  bool is_ui_change = false;    // Use the newer header and footer.
  int bgm_type = 0;
  bool is_war = false;
  std::string fightable;
  int hp = 0;
  int max_hp = 0;
  int gasoline = 0;
  int max_gasoline = 0;
  int ep = 0;
  int max_ep = 0;
  int hp_interval = 0;     // Seconds per recovery step.
  int hp_cure_volume = 0;  // Points per recovery step.
  int gasoline_interval = 0;
  int gasoline_cure_volume = 0;
  int ep_interval = 0;
  int ep_cure_volume = 0;
  int level = 0;
  int exp = 0;
  int next_exp = 0;
  float gold = 0;
  float koban = 0;
  std::string gold_str;
  std::string koban_str;
  std::string gold_format;
  std::string koban_format;
  bool is_gmteam_player = false;
  std::string gacha_slot_url;
  int gacha_slot_status = 0;
  bool new_team_message = false;
  std::string format_recover_time;
  std::string format_gasoline_lastupdate;
  std::string request_time;  // The server's time, from which the recovery clocks run.
  int asset_version = 0;
  std::string must_update_version;  // The lowest app version allowed.
};

// The common part of a reply.
struct CommonStatus {
  bool success = false;
  int unread_scenario_id = 0;  // Above 0 sends the player to that chapter.
  int koban = 0;               // The paid currency.
  int coin = 0;
  Shared<WebPlayer> player;
  Shared<PlayerStatus> player_status;
  Shared<RequestParam> request_param;
  Shared<TeamStatus> team;
  Shared<ServerError> error_data;
  Shared<HeaderInfo> display_setting_info;  // Only on some replies.
};

// The base of every reply.
struct WebAPIResult {
  bool success = false;  // Only `common->success` decides.
  Shared<ServerError> error_data;
  Shared<CommonStatus> common;
};

}  // namespace NetworkData
