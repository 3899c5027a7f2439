#pragma once

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/net/web_request_parameters.h"

class ErrorPopUpController;
class MaintenanceHandler;
class NoticeListDisplay;
class UpdateHandler;
class UserDataHandler;
class WebRequestFactory;

namespace Response {
struct StartGameResponse;
}

// Opens the title: once the asset master is there it sends the start request, puts up the art that the reply names,
// and enables the start button if the checks pass.
class Starter : public Component {
 public:
  Ref<SceneObject> sceneButtons;
  Ref<Button> gameStartButton;  // It and its image begin disabled.
  Ref<SceneObject> titleImageCanvas;
  Ref<Text> txtVersionNumber;
  // The art and the button for when no bundle has them.
  Template<> titleImageSet;
  Sprite startButtonImageSet;

  Ref<WebRequestFactory> wrFact;
  Ref<ErrorPopUpController> errorPopUpController;
  Ref<UpdateHandler> clsUpdateHandler;
  Ref<MaintenanceHandler> clsMaintenanceHandler;
  Ref<NoticeListDisplay> clsNoticeListHandler;
  Ref<UserDataHandler> clsUserDataHandler;

 private:
  void OnStart() override { Run(StartGame()); }
  Sequence StartGame();
  void StartGameCallback(const WebReply& reply);
  void StartGameErrorCallback() { sceneButtons->SetActive(false); }
  void ShowArt(int imageId);
  bool RunChecks(const Response::StartGameResponse& start);
  Sequence Reveal(int assetVersion);
};
