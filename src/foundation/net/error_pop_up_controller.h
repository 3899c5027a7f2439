#pragma once

#include <string>
#include <string_view>

#include "foundation/core/singleton_component.h"

// The error pop-up: a title, a message and one button. A message appears in the frame after it is given; one given
// while another shows is never seen.
class ErrorPopUpController : public Norvet::Common::SingletonComponent<ErrorPopUpController> {
 public:
  static constexpr std::string_view kTemplate = "Templates/UI/ErrorPopUp";

  static Ref<ErrorPopUpController> Create();

  Ref<SceneObject> visibleRoot;
  Ref<Text> errorMessage;
  Ref<Text> title;
  Ref<Button> CloseBtn;
  bool isError = false;  // A message is waiting or showing.

  // The title keeps its last value.
  void Show(std::string message);
  // The only form that leaves it to the caller to activate the object.
  void Show(std::string heading, std::string message);
  void ShowAndReload(std::string message);
  void ShowAndMyPage(std::string message);
  void ShowWithoutButton(std::string heading, std::string message);
  void Hide();

  // Makes the button reload the scene.
  void OfferReload();
  void reload();
  void mypage();
  void WaitAndGoToMypage();
  void GoToMypageNoWait();

 private:
  void OnWake() override;
  void OnStart() override;
  void Display();
  void Offer(void (ErrorPopUpController::*action)());

  bool isResetting_ = false;  // The message has been put on screen.
  std::string errorText_;
  std::string errorTitle_;
};
