#pragma once

#include <string>

#include "foundation/startup/title_links.h"

// The ways out of the title: into the game, to the browser, and out of the app.
class ExternalLinks : public Component {
 public:
  static void GoToBrowser(const std::string& url);

  Ref<StartSound> sounds;
  Ref<SceneObject> backButtonHandler;  // The pop-up that asks whether to quit.

  void GoToMainScene() { Run(GoToDownload()); }
  void ShowPopUp() { backButtonHandler->SetActive(true); }
  void CloseGame();

 private:
  void OnUpdate() override;
  Sequence GoToDownload();
};
