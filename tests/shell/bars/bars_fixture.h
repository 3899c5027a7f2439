#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "foundation/config/settings.h"
#include "foundation/core/preference_keys.h"
#include "foundation/records/json_utility.h"
#include "foundation/records/web_api_result.h"
#include "gear/common/layout/gear_screen.h"
#include "platform/preferences.h"
#include "shell/bars/layout/bars.h"
#include "sound/layout/sounds.h"
#include "support/engine_test.h"

namespace bars_test {

// A record of a player at ease on my page, as the server sends one.
inline engine::Json MyPageRecord() {
  return {{"display_name", "/my/my"},
          {"header_display", true},
          {"footer_display", true},
          {"is_ui_change", true},
          {"bgm_type", 1},
          {"fightable", "yes"},
          {"player_name", "真田の若武者"},
          {"player_job", 12},
          {"team_name", "六文銭"},
          {"team_rank_id", 3},
          {"level", 24},
          {"exp", 1350},
          {"next_exp", 2400},
          {"hp", 860},
          {"max_hp", 1200},
          {"hp_interval", 10},
          {"hp_cure_volume", 12},
          {"ep", 210},
          {"max_ep", 300},
          {"ep_interval", 15},
          {"ep_cure_volume", 3},
          {"gasoline", 64},
          {"max_gasoline", 100},
          {"gasoline_interval", 30},
          {"gasoline_cure_volume", 1},
          {"gold_str", "128000"},
          {"koban_str", "300"},
          {"gold_format", "128,000"},
          {"koban_format", "300"},
          {"gacha_slot_status", 1},
          {"gacha_slot_url", "/gacha"},
          {"format_recover_time", "2020-04-01 09:00:00"},
          {"format_gasoline_lastupdate", "2020-04-01 09:00:00"},
          {"request_time", "2020-04-01 09:00:00"},
          {"asset_version", 1}};
}

// Scene "Main" with its bars and no page host.
class BarsTest : public EngineTest {
 protected:
  BarsTest() {
    Prefs().SetInt(prefs::kClientBundleVersion, 1);  // The device has the server's bundles.
    gear::RegisterOutGameIconPool();
    Scenes().Register("Main", [this](SceneObject& scene) {
      BuildSettings(scene);
      music = BuildSoundBGM(scene);
      manager = BuildBars(scene, {}, music, BuildSoundSE(scene));
    });
    Scenes().Load("Main");
    Step(2);
  }

  // As the page command "header" hands it over, and one frame for the switch.
  void Display(const engine::Json& record) {
    const std::string text = record.dump();
    manager->DisplayByIntent(JsonUtility::Deserialize<NetworkData::HeaderInfo>(text), text);
    Step();
  }

  Ref<SoundBGM> music;
  Ref<HeaderFooterManager> manager;
};

}  // namespace bars_test
