#include "app/scenes/equipment_scene.h"

#include "app/scenes/renewal_frame.h"
#include "foundation/net/layout/request_road.h"
#include "gear/equipment/layout/equipment_screen.h"

namespace app {

// Between the renewal bars, whose footer's buttons lead back to the pages.
void BuildEquipmentScene(SceneObject& scene) {
  BuildBetweenRenewalBars(scene, [](SceneObject& root, const Ref<WebRequestFactory>& road) {
    gear::BuildEquipmentScreen(root, road, BuildCallBackPopup(root));
  });
}

}  // namespace app
