/*
 * Places the stone screen between the renewal bars, which call its builder.
 */
#include "app/scenes/general_scene.h"

#include "app/scenes/renewal_frame.h"
#include "shell/generals/layout/stone_screen.h"

namespace app {

void BuildGeneralScene(SceneObject& scene) { BuildBetweenRenewalBars(scene, BuildStoneScreen); }

}  // namespace app
