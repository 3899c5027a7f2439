/*
 * Handles the ways out of a screen: the back key raises a pop-up, links open in the browser, and
 * starting the game leads a new user to the first scenario and others to the download scene.
 */
#include "foundation/startup/external_links.h"

#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "foundation/core/preference_keys.h"
#include "foundation/core/scene_names.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace {

constexpr int kFirstScenario = 1;

}  // namespace

void ExternalLinks::GoToBrowser(const std::string& url) { Platform().device.OpenInBrowser(url); }

void ExternalLinks::CloseGame() { Quit(); }

void ExternalLinks::OnUpdate() {
  if (Input::KeyPressed(Key::Back)) ShowPopUp();
}

void ExternalLinks::GoToMainScene() {
  // Repeated calls stop here, so the sound and scene load are started once.
  if (std::exchange(isLeaving_, true)) return;
  Run(GoToDownload());
}

Sequence ExternalLinks::GoToDownload() {
  sounds->PlayStartGameSound();
  co_await Until([this] { return !sounds->IsStartButtonSoundFinishedPlaying(); });
  if (Prefs().GetInt(prefs::kIsNewUser) > 0) {
    Prefs().SetInt(prefs::kScenarioId, kFirstScenario);
    Scenes().Load(scenes::kScenario);
  } else {
    Scenes().Load(scenes::kDownload);
  }
}
