#pragma once

#include <string>

#include "engine/prelude.h"

class TextBoxController;

// The narrator's window as the script sees it: one message at a time, the balloon hidden, or the window moved.
class DescriptionWindowController : public Component {
 public:
  Ref<TextBoxController> textTutorial;
  Ref<SceneObject> balloon;
  std::string myUsername;
  bool isDone = false;       // The message is fully shown.
  bool isDoneMoving = true;  // The window has reached its height.

  Sequence ShowDialog(std::string message, bool withUsername);
  void HideBalloon();
  void SetUsername(std::string username) { myUsername = std::move(username); }
  Sequence ChangeDialogToShowPopUp();
  Sequence ChangeOverChat();

 private:
  Sequence Move(void (TextBoxController::*start)());
};
