#pragma once

#include <vector>

#include "engine/prelude.h"

// Switches off what the script has not yet shown: the user's and the guide's slots, the pop-up's close button and the
// chat. A blocked button is switched off, and looks as it did.
class MatchingBlocker : public Component {
 public:
  Ref<Button> player;
  Ref<Button> kurovane;
  Ref<Button> popUpCloseButton;
  Ref<SceneObject> chatBlocker;
  std::vector<Ref<Button>> chatTabs;

  void BlockChat();
  void UnblockChat();
  void BlockChatTabs();
  void BlockClosePopUp();
  void UnblockClosePopUp();
  void BlockKurovane();
  void UnblockKurovane();

 private:
  void OnStart() override;
};
