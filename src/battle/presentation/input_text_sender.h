#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"

// Sends what is typed into a chat field as a team line. The text stays in the field.
class InputTextSender : public Component {
 public:
  Ref<InputField> field;
  Ref<Button> btn;
  std::function<void(const std::string& text, bool isPrivate)> callback;  // Set by the screen that owns the field.

 private:
  void OnStart() override;
  void Send();
};
