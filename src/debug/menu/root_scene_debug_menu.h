#pragma once

#include <string>

#include "engine/prelude.h"
#include "foundation/net/web_request_parameters.h"

class WebRequestFactory;

// The title's debug menu: points the game at one of three development servers, asks the chosen one for its bundle
// version, and opens the debug and gear scenes.
class RootSceneDebugMenu : public Component {
 public:
  Ref<Button> startGameButton;
  Ref<Toggle> devToggle;
  Ref<Toggle> stage1Toggle;
  Ref<Toggle> stage2Toggle;
  Ref<Text> connectionMessage;
  Ref<WebRequestFactory> webRequestFactory;
  Ref<Button> goToLandingSceneButton;
  Ref<Button> goToEffectCheckSceneButton;
  Ref<Button> goToEquipmentCheckSceneButton;
  Ref<Button> goToPartsBuyCheckSceneButton;
  Ref<Button> goToPartsShopCheckSceneButton;
  Ref<Button> goToLegacyHeaderSceneButton;
  std::string currentConnectingServer;

  void InitServerSwitchSettings();
  void ConnectToDev(bool on);
  void ConnectToStage1(bool on);
  void ConnectToStage2(bool on);
  // Only the newest probe counts: a late answer of a server that has since been left is ignored.
  void CreateWebRequestToCheckABVersion(std::function<void(const WebReply&)> onSuccess);
  void UpdateStoredServerABVersion(const WebReply& reply);
  void WebRequestError(const WebReply& reply);

  void GoToLandingScene();
  void GoToEffectCheckScene();
  void GoToEquipmentCheckScene();
  void GoToPartsBuyCheckScene();
  void GoToPartsShopCheckScene();
  void GoToLegacyHeaderScene();

  // One row of the switch.
  struct Server;

 private:
  void OnStart() override;
  Sequence WaitForSettings();
  void ConnectTo(const Server& server, bool on);
  void SetButtonsEnabled(bool enabled);
  void LeaveFor(std::string_view scene);

  int probesSent_ = 0;
};
