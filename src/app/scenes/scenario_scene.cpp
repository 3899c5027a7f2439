#include "app/scenes/scenario_scene.h"

#include "engine/ui/button.h"
#include "foundation/net/layout/request_road.h"
#include "story/scenario/layout/scenario_screen.h"

namespace app {

void BuildScenarioScene(SceneObject& scene) {
  const auto road = BuildRequestRoad(scene);
  // After any error there is no chapter to go on with.
  road->errorPopUp->CloseBtn->onClick.Add(road->errorPopUp, &ErrorPopUpController::mypage);
  BuildScenarioScreen(scene, road);
}

}  // namespace app
