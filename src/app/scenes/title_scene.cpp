/*
 * Builds the title in layers: settings and safe area, the objects for sign-in and push, the
 * request road with the bundle downloader, then the sounds and the screen itself. The helpers run
 * after the screen because they work on its finished widgets. The debug menu and the debugger are
 * added only where debug_tools allows them.
 */
#include "app/scenes/title_scene.h"

#include "debug/debug_tools.h"
#include "debug/menu/debug_menu_on_off_handler.h"
#include "debug/menu/layout/debug_menu.h"
#include "debug/menu/root_scene_debug_menu.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/assets/ab_download_controller.h"
#include "foundation/assets/asset_bundle_interface.h"
#include "foundation/assets/cache_controller.h"
#include "foundation/assets/layout/download_screen.h"
#include "foundation/config/settings.h"
#include "foundation/core/dont_destroy_setter.h"
#include "foundation/core/screen_fitting.h"
#include "foundation/core/widgets/input_widgets.h"
#include "foundation/net/auth.h"
#include "foundation/net/layout/request_road.h"
#include "foundation/startup/layout/title_screen.h"
#include "foundation/startup/notices.h"
#include "foundation/startup/starter.h"
#include "shell/pages/layout/notice_view.h"
#include "shell/pages/web_view_wrapper.h"
#include "shell/push/push_service_manager.h"
#include "sound/layout/sounds.h"

namespace app {
namespace {

// The start button has a sound of its own.
void AddButtonSounds(SceneObject& scene, const Ref<AudioSource>& sound, const Ref<Button>& startButton) {
  // Reaches only the buttons that exist at the time of the call, hidden ones included, so it has
  // to run after the panels are built.
  for (const auto& button : scene.GetAllInChildren<Button>(Search::IncludeHidden)) {
    if (button != startButton) button->onClick.Add(sound, &AudioSource::Play);
  }
}

void PlugInWebView(const TitleScreen& title) {
  title.noticePanel->webview = BuildNoticeView(*title.noticeArea);
  // The body runs when the event fires, not here: it fetches the instance at that moment and
  // closes the view before releasing it.
  title.cacheController->resetWebView.Add(title.cacheController, [] {
    const auto view = Norvet::WebView::Instance();
    view->InitializeOldWebview();
    view->Close();
    Norvet::WebView::Release();
  });
}

// A mouse has one finger, not the phone's three that open the debug menu: it holds the version instead.
void OpenDebugMenuOnLongPress(Text& version, const Ref<RootSceneDebugMenu>& menu) {
  version.takesPointer = true;
  // The handler is looked up on the menu's own object, so the menu has to be fully built before it
  // is passed in.
  const auto onOff = menu->Object().Get<DebugMenuOnOffHandler>();
  version.Object().Add<LongTap>()->OnLongTap.Add(onOff, &DebugMenuOnOffHandler::ToggleDebugMenu);
}

}  // namespace

void BuildTitleScene(SceneObject& scene) {
  BuildSettings(scene);
  vexa::BuildSafeArea(scene);
  SceneObject& identity = scene.AddChild("Auth");
  identity.Add<Barlo::DontDestroySetter>();
  identity.Add<Auth>();
  scene.AddChild("PushServiceManager").Add<PushServiceManager>();
  const auto road = BuildRequestRoad(scene, GiveUpTo::Title);
  BuildBundleDownloader(scene, road)->downloadInterface->isLandingScene = true;

  const auto sounds = BuildTitleSounds(scene);
  const TitleScreen title = BuildTitleScreen(scene, road, sounds);
  PlugInWebView(title);
  if (debug_tools::Allowed()) {
    OpenDebugMenuOnLongPress(*title.starter->txtVersionNumber,
                             BuildRootSceneDebugMenu(scene, road, title.starter->gameStartButton));
  }
  // Placed after the screen and the debug menu so that their buttons are already there; whatever
  // PlaceDebugger adds below comes too late for this sound.
  AddButtonSounds(scene, sounds->buttonSE, title.starter->gameStartButton);
  if (debug_tools::Allowed()) debug_tools::PlaceDebugger(scene);
}

}  // namespace app
