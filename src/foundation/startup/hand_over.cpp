/*
 * Carries an account transfer from the first tap to its result. The reply about the lock opens the
 * code entry, a confirmed code swaps that entry for a final question, and agreeing to the question
 * sends the move. Both pop-ups get the reply to the confirmation and read the same error field in
 * opposite senses, so one closes as the other opens. The handler keeps the code in between, so the
 * move itself needs no argument.
 */
#include "foundation/startup/hand_over.h"

#include "engine/text/utf16.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/net/auth.h"
#include "foundation/net/connection_manager.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/net/web_request_factory.h"

namespace {

constexpr int kCodeLength = 10;
constexpr const char* kCodePrompt = "引き継ぎコード";
constexpr std::string_view kMask = "****";

}  // namespace

void CodeInputPopUp::OnWake() {
  warningOutput->SetText(kCodePrompt);
  codeInput->content = InputField::Content::Alphanumeric;
  codeInput->characterLimit = kCodeLength;
}

void CodeInputPopUp::CheckCode() {
  // Kept because the reply is judged by the code that was sent, not by what the field holds when
  // it arrives.
  code_ = codeInput->GetText();
  continueHandler->ConfirmCode(code_);
}

void CodeInputPopUp::ProcessResponse(const Response::ContinueGameResponse& reply) {
  const bool isWrong = !reply.error.empty();
  // Seven characters bring the advice to enter ten; ten that the server refuses bring the message
  // that the code is wrong.
  const auto* fault =
      Utf16Length(code_) >= kCodeLength ? "コードが誤っています。" : "コードは10文字で入力してください。";
  warningOutput->SetText(
      isWrong ? fmt::format("<color=red>{}（失敗{}回目）</color>\n\n{}", fault, reply.attempts, kCodePrompt)
              : kCodePrompt);
  Object().SetActive(isWrong);
}

void CodeUsePopUp::ProcessResponse(const Response::ContinueGameResponse& reply) {
  if (reply.error.empty()) Object().SetActive(true);
}

void GameContinueHandler::CheckContinueIsLocked() {
  Send(UrlType::ContinueLimitCheck, &GameContinueHandler::ContinueLockedCallback);
}

void GameContinueHandler::ConfirmCode(std::string code) {
  continueCode_ = std::move(code);
  parameters_ = {{WebParamType::ContinueCode, continueCode_}};
  Send(UrlType::ContinueCodeConfirm, &GameContinueHandler::ConfirmCodeCallback);
}

void GameContinueHandler::ExecuteContinue() {
  // Relies on ConfirmCode having filled parameters_, since the code is sent from there.
  Send(UrlType::ContinueExecute, &GameContinueHandler::ContinueExecuteCallback);
}

// The busy overlay keeps an impatient second tap from using up one of the five attempts.
void GameContinueHandler::Send(UrlType type, void (GameContinueHandler::*onReply)(const WebReply&)) {
  WebRequestParameters request(type);
  request.addRequestParamByList(parameters_);
  request.wwwCallBack.Add(wrFact->connMan, &ConnectionManager::EndRequest);
  request.wwwCallBack.Add(this, onReply);
  wrFact->SetGaugeless();
  wrFact->RequestByWebRequestParam(std::move(request));
}

void GameContinueHandler::ContinueLockedCallback(const WebReply& reply) {
  if (WebRequestFactory::ParseNodeJS<Response::ContinueLockResponse>(reply)->is_limited) {
    errorPopup->ShowWithoutButton(
        "データを引き継ぐ", "<color=red>引き継ぎコードを5回連続で間違えたため、\n24時間再入力できません。</color>");
  } else {
    codeInputPrompt->Object().SetActive(true);
  }
}

void GameContinueHandler::ConfirmCodeCallback(const WebReply& reply) {
  // Logged ahead of the parsing, so the body is on record whatever the parsing makes of it.
  LogMasked(reply.body);
  const auto answer = WebRequestFactory::ParseNodeJS<Response::ContinueGameResponse>(reply);
  codeInputPrompt->ProcessResponse(*answer);
  actionPrompt->ProcessResponse(*answer);
}

void GameContinueHandler::ContinueExecuteCallback(const WebReply& reply) {
  LogMasked(reply.body);
  const auto answer = WebRequestFactory::ParseNodeJS<Response::ContinueGameResponse>(reply);
  actionPrompt->Hide();
  continueFinished->SetActive(answer->error.empty());
}

// A reply may echo the device id or the code, and either opens the account.
void GameContinueHandler::LogMasked(std::string text) const {
  for (const std::string& secret : {Auth::Instance()->GetDeviceId(), continueCode_}) {
    // Before the first ConfirmCode the code is empty, and an empty search text has nothing to
    // mask.
    if (!secret.empty()) text = Replace(text, secret, kMask);
  }
  Log::Info(text);
}
