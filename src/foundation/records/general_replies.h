#pragma once

#include <string>

#include "foundation/records/web_api_result.h"

namespace Response {

// A general's profile.
struct General {
  int general_id = 0;
  std::string general_name;
  std::string general_img;
  std::string area_id;
  std::string area_name;
  int hp = 0;
  int attack = 0;
  int defense = 0;
  int speed = 0;
  int emotion = 0;
  int cost = 0;
  int gender = 0;
  int skill_id = 0;
  std::string skill_name;
  std::string skill_description;
  std::string is_disable;
  int show_number = 0;
  std::string avatar_url;
  std::string bg_url;
  std::string frame_url;
  int team_id = 0;
  std::string team_name;
};

// One general of the player's list, with the progress of its chapters.
struct GeneralChara {
  int player_id = 0;
  int general_id = 0;
  int scenario_id = 0;
  float stone_num = 0;
  float need_stone = 0;  // To open the next chapter.
  std::string series_number_name;
  bool is_select = false;
  bool is_last_max = false;  // Every chapter is complete.
  std::string title;
  int series_number = 0;
  std::string is_init;
  std::string is_clear_addition;
  int scenario_type_id = 0;
  float release_condition = 0;
  std::string label_name;
  int next_scenario_id = 0;
  std::string open_time;
  std::string general_name;
  std::string general_img;
  int area_id = 0;
  int gender = 0;
  int skill_id = 0;
  int show_number = 0;
};

// A general's next chapter.
struct Scenario {
  int general_id = 0;
  int scenario_id = 0;
  float stone_num = 0;
  std::string is_select;
  std::string title;
  int series_number = 0;
  int need_stone = 0;
  std::string is_init;
  std::string is_clear_addition;
  int scenario_type_id = 0;
  float releace_condition = 0;  // So spelled on the wire.
  std::string label_name;
  int next_scenario_id = 0;
  std::string open_time;
  bool is_last_max = false;
};

// The reply to every request of the generals screen.
struct StoneGrant : NetworkData::WebAPIResult {
  Shared<General> general;
  Records<GeneralChara> general_list;
  Shared<Scenario> scenario;
  float stock_general_stone_num = 0;
};

}  // namespace Response
