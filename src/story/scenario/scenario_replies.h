#pragma once

#include <string>

#include "foundation/records/web_api_result.h"

namespace Scenario {

// A chapter of the story.
struct Scenario {
  int scenario_id = 0;
  std::string title;
  int series_number = 0;
  int general_id = 0;
  int need_stone = 0;
  std::string is_init;
  std::string is_clear_addtion;
  int scenario_type_id = 0;
  std::string scenario_type;
  int release_condition = 0;
  std::string label_name;  // Where the player starts.
  int next_scenario_id = 0;
  std::string open_time;
  int player_id = 0;
  std::string is_read;
  int answer = 0;
  std::string scenario_data;  // The URL of its file.
  int scenario_version = 0;
};

// One of the answers that a chapter offers.
struct ScenarioQuestion {
  int question_id = 0;
  int scenario_id = 0;
  std::string status_kind;
  float status = 0;
};

struct StartScenarioResponse : NetworkData::WebAPIResult {
  Shared<Scenario> scenario;
  Records<ScenarioQuestion> scenario_question;  // In the order of the answers.
  std::string scenario_resource_dir;
};

struct EndScenarioResponse : NetworkData::WebAPIResult {
  std::string page_move_name;  // A scene's name, or a page's path.
  bool is_scene = false;
};

}  // namespace Scenario
