/*
 * Ties names to the functions that build things, so that the engine can load scenes and templates
 * without knowing the game's code. Compose hands over the builders and runs none of the scene
 * builders itself; a scene is built when it is loaded by its name. It also plugs functions into
 * lower layers that need an answer from the shell. Application calls it once, before it loads the
 * first scene.
 */
#include "app/composition.h"

#include "app/scenes/debug_sample_scene.h"
#include "app/scenes/download_scene.h"
#include "app/scenes/effect_check_scene.h"
#include "app/scenes/equipment_scene.h"
#include "app/scenes/general_scene.h"
#include "app/scenes/landing_scene.h"
#include "app/scenes/legacy_header_scene.h"
#include "app/scenes/main_scene.h"
#include "app/scenes/scenario_scene.h"
#include "app/scenes/shop_scenes.h"
#include "app/scenes/stage_scene.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/tutorial_scene.h"
#include "battle/layout/battle_scene.h"
#include "debug/debug_scenes.h"
#include "debug/debug_tools.h"
#include "engine/assets/resources.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/layout/download_screen.h"
#include "foundation/assets/pop_up_controller.h"
#include "foundation/core/scene_names.h"
#include "foundation/core/shell_link.h"
#include "foundation/core/widgets/animated_widgets.h"
#include "foundation/net/layout/request_road.h"
#include "gear/popups/layout/pop_ups.h"
#include "gear/shops/shop_scenes.h"
#include "platform/web_view.h"
#include "realtime/chat/layout/chat_menus.h"
#include "shell/pages/layout/leave_question.h"
#include "shell/push/push_service_manager.h"

namespace app {
namespace {

// Outside release builds only, so that no page can name them.
void ComposeDebugTools() {
  // Where the tools are not allowed, the four scene names below stay unregistered along with the
  // debug templates.
  if (!debug_tools::Allowed()) return;
  debug_tools::RegisterTemplates();
  Scenes().Register(std::string(kLegacyHeaderScene), BuildLegacyHeaderScene);
  Scenes().Register(std::string(debug_scenes::kLanding), BuildLandingScene);
  Scenes().Register(std::string(debug_scenes::kEffectCheck), BuildEffectCheckScene);
  Scenes().Register(std::string(debug_scenes::kSample), BuildDebugSampleScene);
}

}  // namespace

// A new scene needs its builder registered here, under the same name that its callers pass to
// Load.
void Compose() {
  RegisterAnimatedWidgets();
  gear::RegisterTemplates();
  RegisterBattleTemplates();
  // The pop-ups are registered under names that their controllers declare, so the name is written
  // in one place. The main scene also calls BuildErrorPopUp directly.
  Resources::RegisterTemplate(std::string(ErrorPopUpController::kTemplate), BuildErrorPopUp);
  Resources::RegisterTemplate(std::string(PopUpController::kTemplate), BuildConfirmationPopUp);
  // The identifier is asked for at each call and not stored here, so one that arrives later is
  // still found. Until there is one, the caller gets an empty string.
  ShellLink::PushIdentifier() = [] { return PushServiceManager::GetPushIdentifier().value_or(""); };
  Platform().webViews.askToLeave = AskToLeave;

  Scenes().Register(std::string(scenes::kTitle), BuildTitleScene);
  Scenes().Register(std::string(scenes::kDownload), BuildDownloadScene);
  Scenes().Register(std::string(scenes::kMain), BuildMainScene);
  RegisterChatTemplates();
  Scenes().Register(std::string(scenes::kStage), BuildStageScene);
  Scenes().Register(std::string(scenes::kScenario), BuildScenarioScene);
  // This name is declared beside its builder, and not among the common scene names, as a
  // string_view; std::string does not take one implicitly, hence the explicit conversion.
  Scenes().Register(std::string(kGeneralSceneName), BuildGeneralScene);
  Scenes().Register(std::string(gear::scenes::kPartsBuy), BuildPartsBuyScene);
  Scenes().Register(std::string(gear::scenes::kPartsShop), BuildPartsShopScene);
  Scenes().Register(std::string(gear::scenes::kItemShop), BuildItemShopScene);
  Scenes().Register(std::string(gear::scenes::kStrengthen), BuildStrengthenScene);
  ComposeDebugTools();
  Scenes().Register(std::string(scenes::kTutorial), BuildTutorialScene);
  Scenes().Register(std::string(gear::scenes::kEquipment), BuildEquipmentScene);
}

}  // namespace app
