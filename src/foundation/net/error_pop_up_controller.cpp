/*
 * Stores a title and a message through the Show methods, and puts them on screen from a check that
 * runs every frame. isError says that there is a message and isResetting_ that it is already
 * displayed, so Display runs once for it, until Hide clears both flags. The button's further
 * actions, a reload or the move to my page, come through Offer.
 */
#include "foundation/net/error_pop_up_controller.h"

#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/core/game_utility.h"
#include "foundation/core/scene_names.h"

namespace {

constexpr const char* kDefaultTitle = "エラー";
constexpr const char* kDefaultMessage = "通信エラーが発生しました";
constexpr std::string_view kBackToMyPageMessage = "エラーが発生しました。MYページへ戻ります。";
constexpr float kSecondsBeforeMyPage = 5;

}  // namespace

Ref<ErrorPopUpController> ErrorPopUpController::Create() {
  return Resources::Instantiate<ErrorPopUpController>(kTemplate);
}

void ErrorPopUpController::OnWake() {
  // The pop-up that wakes last is the shared instance.
  instance = this;
  visibleRoot->SetActive(false);
}

void ErrorPopUpController::OnStart() {
  EveryFrame(this, [this] {
    if (IsLive() && isError && !isResetting_) Display();
  });
}

void ErrorPopUpController::Display() {
  title->SetText(errorTitle_.empty() ? kDefaultTitle : errorTitle_);
  // Each text falls back on its own: a message without a title appears under the default title.
  errorMessage->SetText(errorText_.empty() ? kDefaultMessage : errorText_);
  visibleRoot->SetActive(true);
  isResetting_ = true;
  StopAllSequences();
  // Compares the whole text, so the button leads to my page for exactly this wording and not for
  // one that merely contains it.
  if (errorText_ == kBackToMyPageMessage) Offer(&ErrorPopUpController::mypage);
}

void ErrorPopUpController::Show(std::string message) {
  Object().SetActive(true);
  isError = true;
  errorText_ = std::move(message);
}

void ErrorPopUpController::Show(std::string heading, std::string message) {
  errorTitle_ = std::move(heading);
  errorText_ = std::move(message);
  isError = true;
}

void ErrorPopUpController::ShowAndReload(std::string message) {
  Show(std::move(message));
  OfferReload();
}

void ErrorPopUpController::ShowAndMyPage(std::string message) {
  Show(std::move(message));
  Offer(&ErrorPopUpController::mypage);
}

void ErrorPopUpController::ShowWithoutButton(std::string heading, std::string message) {
  // The two-argument Show does not activate the object, so it is done here.
  Object().SetActive(true);
  Show(std::move(heading), std::move(message));
  CloseBtn->Object().SetActive(false);
}

void ErrorPopUpController::Hide() {
  Object().SetActive(false);
  visibleRoot->SetActive(false);
  isError = false;
  isResetting_ = false;
  errorText_.clear();
  // Without this, a later Show with only a message would appear under the old title.
  errorTitle_.clear();
}

void ErrorPopUpController::OfferReload() { Offer(&ErrorPopUpController::reload); }

void ErrorPopUpController::Offer(void (ErrorPopUpController::*action)()) {
  // Adds the action beside the Hide that BuildErrorPopUp attaches, not in its place.
  CloseBtn->onClick.Add(this, action);
  if (CloseBtn->label) CloseBtn->label->SetText("OK");
}

void ErrorPopUpController::reload() { Scenes().Reload(); }

void ErrorPopUpController::mypage() { Scenes().Load(scenes::kMain); }

void ErrorPopUpController::WaitAndGoToMypage() {
  // Locked first, so that a tap during the five seconds neither closes the pop-up nor starts
  // another action.
  CloseBtn->SetInteractable(false);
  Run(GameUtility::DelayActionSec([this] { mypage(); }, kSecondsBeforeMyPage));
}

void ErrorPopUpController::GoToMypageNoWait() {
  CloseBtn->SetInteractable(false);
  mypage();
}
