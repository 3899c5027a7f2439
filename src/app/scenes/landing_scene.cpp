/*
 * Builds the debug match menu with its sound effects and button sounds.
 */
#include "app/scenes/landing_scene.h"

#include "debug/debug_tools.h"
#include "debug/match/layout/landing_screen.h"
#include "sound/layout/sounds.h"

namespace app {

void BuildLandingScene(SceneObject& scene) {
  BuildSoundSE(scene);
  BuildLandingScreen(scene);
  debug_tools::AddButtonSounds(scene);
}

}  // namespace app
