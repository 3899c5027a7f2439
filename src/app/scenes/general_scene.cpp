#include "app/scenes/general_scene.h"

#include "foundation/net/layout/request_road.h"
#include "shell/generals/layout/stone_screen.h"
#include "sound/layout/sounds.h"

namespace app {

void BuildGeneralScene(SceneObject& scene) {
  const auto road = BuildRequestRoad(scene);
  BuildSoundBGM(scene);
  BuildSoundSE(scene);
  BuildStoneScreen(scene, road);
  // The renewal header and footer go over the screen's top and bottom 130.
}

}  // namespace app
