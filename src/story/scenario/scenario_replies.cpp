/*
 * Registers the fields of the two replies, and of the chapter and question records nested in them,
 * with the record table; both replies are registered as derived from WebAPIResult, so its base is
 * named beside their own fields.
 */
#include "story/scenario/scenario_replies.h"

#include "foundation/records/record_table.h"

VEXA_RECORD(Scenario::Scenario, scenario_id, title, series_number, general_id, need_stone, is_init, is_clear_addtion,
            scenario_type_id, scenario_type, release_condition, label_name, next_scenario_id, open_time, player_id,
            is_read, answer, scenario_data, scenario_version)
VEXA_RECORD(Scenario::ScenarioQuestion, question_id, scenario_id, status_kind, status)
VEXA_DERIVED_RECORD(Scenario::StartScenarioResponse, NetworkData::WebAPIResult, scenario, scenario_question,
                    scenario_resource_dir)
VEXA_DERIVED_RECORD(Scenario::EndScenarioResponse, NetworkData::WebAPIResult, page_move_name, is_scene)
