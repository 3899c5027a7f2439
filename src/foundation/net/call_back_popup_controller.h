#pragma once

#include <string>

#include "engine/prelude.h"

// A plain message with a close button.
class CallBackPopupController : public Component {
 public:
  Ref<Text> messageText;
  Ref<Button> closeButton;

  void Show(std::string message);
  void Hide() { Object().SetActive(false); }

 private:
  void OnWake() override;
};
