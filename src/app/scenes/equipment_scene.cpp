#include "app/scenes/equipment_scene.h"

#include "foundation/net/layout/request_road.h"
#include "gear/equipment/layout/equipment_screen.h"
#include "shell/bars/layout/bars.h"
#include "shell/bars/renewal_header.h"
#include "sound/layout/sounds.h"

namespace app {

// Between the renewal bars: the footer's buttons lead back to the pages, and the header follows every reply.
void BuildEquipmentScene(SceneObject& scene) {
  const auto road = BuildRequestRoad(scene);
  const auto music = BuildSoundBGM(scene);
  BuildSoundSE(scene);
  gear::BuildEquipmentScreen(scene, road, BuildCallBackPopup(scene));
  road->headerMan.Add(BuildRenewalBars(scene, music).header, &RenewalHeader::SetHeader);
}

}  // namespace app
