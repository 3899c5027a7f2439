#pragma once

#include <string>

#include "foundation/net/web_request_parameters.h"
#include "foundation/records/title_replies.h"

// Moving an account to this device, with the code that the old device has issued.

class ErrorPopUpController;
class GameContinueHandler;
class WebRequestFactory;

// Takes the code, and says what was wrong with it.
class CodeInputPopUp : public Component {
 public:
  Ref<InputField> codeInput;
  Ref<Text> warningOutput;
  Ref<GameContinueHandler> continueHandler;

  void CheckCode();
  void ProcessResponse(const Response::ContinueGameResponse& reply);
  void Hide() { Object().SetActive(false); }

 private:
  void OnWake() override;

  std::string code_;  // The one sent last.
};

// Asks once more before the account moves.
class CodeUsePopUp : public Component {
 public:
  void ProcessResponse(const Response::ContinueGameResponse& reply);
  void Hide() { Object().SetActive(false); }
};

// Sends the three requests: whether entry is locked, whether the code is right, and the move itself.
class GameContinueHandler : public Component {
 public:
  Ref<WebRequestFactory> wrFact;
  Ref<ErrorPopUpController> errorPopup;
  Ref<CodeInputPopUp> codeInputPrompt;
  Ref<CodeUsePopUp> actionPrompt;
  Ref<SceneObject> continueFinished;

  void CheckContinueIsLocked();
  void ConfirmCode(std::string code);
  void ExecuteContinue();

 private:
  void Send(UrlType type, void (GameContinueHandler::*onReply)(const WebReply&));
  void ContinueLockedCallback(const WebReply& reply);
  void ConfirmCodeCallback(const WebReply& reply);
  void ContinueExecuteCallback(const WebReply& reply);
  void LogMasked(std::string text) const;

  WebParams parameters_;
  std::string continueCode_;
};
