#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/core/singleton_component.h"

// The question before a download. Its "no" leads back to the title.
class PopUpController : public Norvet::Common::SingletonComponent<PopUpController> {
 public:
  static constexpr std::string_view kTemplate = "Templates/UI/ConfirmationPopUp";

  static Ref<PopUpController> Create();

  Ref<Text> confirmationText;
  Ref<Button> YesButton;
  Ref<Button> NoButton;

  void ShowAndReload(std::string message, std::function<void()> onYes);
  void Close() { Object().SetActive(false); }
  void ToTitle();

 private:
  void OnWake() override { instance = this; }
};
