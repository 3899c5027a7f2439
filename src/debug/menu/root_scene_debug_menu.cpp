#include "debug/menu/root_scene_debug_menu.h"

#include "debug/debug_scenes.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "foundation/config/settings.h"
#include "foundation/core/preference_keys.h"
#include "foundation/net/auth.h"
#include "foundation/net/web_request_factory.h"
#include "foundation/records/title_replies.h"
#include "gear/shops/shop_scenes.h"
#include "platform/preferences.h"

// One row of the switch: what the player reads, where the game then points, and what the next start remembers.
struct RootSceneDebugMenu::Server {
  std::string_view displayName;
  void (Settings::*useHosts)();
  BuildType storedType;
};

namespace {

using Server = RootSceneDebugMenu::Server;

constexpr Server kDev{"開発", &Settings::SetDebug, BuildType::debug};
constexpr Server kStage1{"ステージ１", &Settings::SetStaging, BuildType::staging};
constexpr Server kStage2{"ステージ２", &Settings::SetStaging2, BuildType::staging2};

constexpr std::string_view kAsking = "アセットバンドルのバージョン取得中...";

}  // namespace

void RootSceneDebugMenu::OnStart() { Run(WaitForSettings()); }

Sequence RootSceneDebugMenu::WaitForSettings() {
  co_await Until([] { return Settings::Instance()->isSetBuildType; });
  InitServerSwitchSettings();
  goToLandingSceneButton->onClick.Add(this, &RootSceneDebugMenu::GoToLandingScene);
  goToEffectCheckSceneButton->onClick.Add(this, &RootSceneDebugMenu::GoToEffectCheckScene);
  goToEquipmentCheckSceneButton->onClick.Add(this, &RootSceneDebugMenu::GoToEquipmentCheckScene);
  goToPartsBuyCheckSceneButton->onClick.Add(this, &RootSceneDebugMenu::GoToPartsBuyCheckScene);
  goToPartsShopCheckSceneButton->onClick.Add(this, &RootSceneDebugMenu::GoToPartsShopCheckScene);
  goToLegacyHeaderSceneButton->onClick.Add(this, &RootSceneDebugMenu::GoToLegacyHeaderScene);
}

void RootSceneDebugMenu::InitServerSwitchSettings() {
  // Before the listeners, so that nothing runs yet.
  devToggle->SetOn(false);
  stage1Toggle->SetOn(false);
  stage2Toggle->SetOn(false);
  devToggle->onValueChanged.Add(this, &RootSceneDebugMenu::ConnectToDev);
  stage1Toggle->onValueChanged.Add(this, &RootSceneDebugMenu::ConnectToStage1);
  stage2Toggle->onValueChanged.Add(this, &RootSceneDebugMenu::ConnectToStage2);

  // A server that the build already points at is asked at once.
  switch (Settings::Instance()->Buildtype) {
    case BuildType::staging2: return stage2Toggle->SetOn(true);
    case BuildType::staging: return stage1Toggle->SetOn(true);
    case BuildType::debug: return devToggle->SetOn(true);
    default: return;
  }
}

void RootSceneDebugMenu::ConnectToDev(bool on) { ConnectTo(kDev, on); }
void RootSceneDebugMenu::ConnectToStage1(bool on) { ConnectTo(kStage1, on); }
void RootSceneDebugMenu::ConnectToStage2(bool on) { ConnectTo(kStage2, on); }

void RootSceneDebugMenu::ConnectTo(const Server& server, bool on) {
  if (!on) return;
  SetButtonsEnabled(false);
  Settings& settings = *Settings::Instance();
  (settings.*server.useHosts)();
  currentConnectingServer = server.displayName;
  // The request's listeners belong to this menu, so the callback needs no guard of its own.
  CreateWebRequestToCheckABVersion([this](const WebReply& reply) { UpdateStoredServerABVersion(reply); });
  settings.SetBuildTypePlayerPrefs(static_cast<int>(server.storedType));
}

void RootSceneDebugMenu::CreateWebRequestToCheckABVersion(std::function<void(const WebReply&)> onSuccess) {
  connectionMessage->SetText(std::string(kAsking));
  const int probe = ++probesSent_;
  const auto isCurrent = [this, probe] { return probe == probesSent_; };

  WebRequestParameters request(UrlType::StartGame);
  request.addRequestParam(WebParamType::OSVersion, Auth::Instance()->GetVersionOS());
  request.addRequestParam(WebParamType::Model, Auth::Instance()->GetDeviceModel());
  request.wwwCallBack.Add(this, [isCurrent, onSuccess = std::move(onSuccess)](const WebReply& reply) {
    if (isCurrent()) onSuccess(reply);
  });
  request.wwwErrorCallBack.Add(this, [this, isCurrent](const WebReply& reply) {
    if (isCurrent()) WebRequestError(reply);
  });
  webRequestFactory->RequestByWebRequestParam(std::move(request));
}

void RootSceneDebugMenu::UpdateStoredServerABVersion(const WebReply& reply) {
  const auto start = WebRequestFactory::ParseNodeJS<Response::StartGameResponse>(reply);
  Prefs().SetInt(prefs::kServerBundleVersion, start->asset_version);
  connectionMessage->SetText(fmt::format("{}サーバーに接続可能になった\nアセットバンドルバージョン{}",
                                         currentConnectingServer, start->asset_version));
  SetButtonsEnabled(true);
}

void RootSceneDebugMenu::WebRequestError(const WebReply& reply) {
  connectionMessage->SetText(fmt::format("エラー：{}\nもう一度やり直してください", reply.error));
}

// The gear scenes' buttons are left as they are. The start button is held back rather than switched off, so that
// the menu never opens a start that the title's own checks have closed.
void RootSceneDebugMenu::SetButtonsEnabled(bool enabled) {
  startGameButton->SetInteractable(enabled);
  goToLandingSceneButton->SetInteractable(enabled);
  goToEffectCheckSceneButton->SetInteractable(enabled);
}

void RootSceneDebugMenu::LeaveFor(std::string_view scene) {
  SetButtonsEnabled(false);
  Scenes().Load(scene);
}

void RootSceneDebugMenu::GoToLandingScene() { LeaveFor(debug_scenes::kLanding); }
void RootSceneDebugMenu::GoToEffectCheckScene() { LeaveFor(debug_scenes::kEffectCheck); }
void RootSceneDebugMenu::GoToEquipmentCheckScene() { LeaveFor(gear::scenes::kEquipment); }
void RootSceneDebugMenu::GoToPartsBuyCheckScene() { LeaveFor(gear::scenes::kPartsBuy); }
void RootSceneDebugMenu::GoToPartsShopCheckScene() { LeaveFor(gear::scenes::kPartsShop); }
void RootSceneDebugMenu::GoToLegacyHeaderScene() { LeaveFor(debug_scenes::kLegacyHeader); }
