/*
 * Assembles the main scene around one page host, to which the bars, store, keyboard and intent are
 * tied by references. Order matters: the host comes first, and what is stored on it, such as the
 * bars and the error pop-up, must be there before later parts copy it.
 */
#include "app/scenes/main_scene.h"

#include "foundation/net/connection_checker.h"
#include "foundation/net/layout/request_road.h"
#include "foundation/theme/theme.h"
#include "shell/bars/layout/bars.h"
#include "shell/pages/intent.h"
#include "shell/pages/layout/keyboard.h"
#include "shell/pages/web_view_wrapper.h"
#include "shell/pages/webview.h"
#include "shell/push/push_service_manager.h"
#include "shell/store/layout/store.h"
#include "sound/layout/sounds.h"

namespace app {
namespace {

// Seen until the first page has come, and while a page has closed the view.
void BuildBackdrop(SceneObject& scene) {
  const Ui canvas = Ui(scene).Canvas("Backdrop", theme::order::kScreen);
  canvas.Image("Picture", "Theme/Backdrop").Stretch();
  canvas.Image("Crest", "Theme/Crest");
}

// Once the watch has removed the page host, a page would take taps that nothing answers.
void BuildReachabilityWatch(SceneObject& scene, const Ref<ErrorPopUpController>& errorPopUp) {
  // The handler holds its own reference to the pop-up and runs only when the checker gives up.
  scene.AddChild("ConnectionChecker").Add<ConnectionChecker>()->onGaveUp.Add(errorPopUp, [errorPopUp] {
    Norvet::WebView::Release();
    Webview::ShowOffline(*errorPopUp);
  });
}

}  // namespace

void BuildMainScene(SceneObject& scene) {
  BuildBackdrop(scene);
  const auto music = BuildSoundBGM(scene);
  const auto effects = BuildSoundSE(scene);

  const auto host = scene.AddChild("Webview").Add<Webview>();
  // The bars are built with the host and then stored on it; the purchase and the intent read them
  // from there below.
  host->headMan = BuildBars(scene, host, music, effects);
  host->errorPopup = BuildErrorPopUp(scene);
  scene.AddChild("BackKey").Add<BackKey>()->webview = host;

  const auto purchase = BuildPurchase(scene);
  purchase->_webview = host;
  purchase->hfManager = host->headMan;

  const auto keyboard = scene.AddChild("ChatKeyboard").Add<TouchScreenKeyboardController>();
  keyboard->_webview = host;
  // The function itself is handed over, so no keyboard is built here.
  keyboard->keyboardTemplate = BuildKeyboard;

  // The host and the local name share one Intent, so the fields filled in below are the ones the
  // host sees.
  const auto intent = host->_intent = scene.AddChild("Intent").Add<Intent>();
  intent->headMan = host->headMan;
  intent->_bgm = music;
  intent->_purchase = purchase;
  intent->_webview = host;
  intent->_keyboard = keyboard;

  scene.AddChild("PushNotification").Add<PushNotification>();
  // Needs the pop-up stored on the host above; any earlier, the reference would still be unset.
  BuildReachabilityWatch(scene, host->errorPopup);
}

}  // namespace app
