#pragma once

#include <string>

#include "foundation/startup/title_links.h"

// The ways out of the title: into the game, to the browser, and out of the app.
class ExternalLinks : public Component {
 public:
  static void GoToBrowser(const std::string& url);

  Ref<StartSound> sounds;
  Ref<SceneObject> backButtonHandler;  // The pop-up that asks whether to quit.

  // Once: a tap while the start sound plays would start it over and put the leaving off for as long as taps come.
  void GoToMainScene();
  void ShowPopUp() { backButtonHandler->SetActive(true); }
  void CloseGame();

 private:
  void OnUpdate() override;
  Sequence GoToDownload();

  bool isLeaving_ = false;
};
