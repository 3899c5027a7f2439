#include "app/scenes/general_scene.h"

#include "foundation/net/layout/request_road.h"
#include "shell/bars/layout/bars.h"
#include "shell/bars/renewal_header.h"
#include "shell/generals/layout/stone_screen.h"
#include "sound/layout/sounds.h"

namespace app {

void BuildGeneralScene(SceneObject& scene) {
  const auto road = BuildRequestRoad(scene);
  const auto music = BuildSoundBGM(scene);
  BuildSoundSE(scene);
  BuildStoneScreen(scene, road);
  const RenewalBars bars = BuildRenewalBars(scene, music);
  road->headerMan.Add(bars.header, &RenewalHeader::SetHeader);
}

}  // namespace app
