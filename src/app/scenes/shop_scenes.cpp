#include "app/scenes/shop_scenes.h"

#include "foundation/core/shell_link.h"
#include "foundation/net/layout/request_road.h"
#include "gear/shops/layout/shop_screens.h"

namespace app {
namespace {

// Strengthening is one of the server's pages: the stop only hands over to it.
class StrengthenRedirect : public Component {
  void OnStart() override { ShellLink::ReturnToMain("/item-tune/"); }
};

}  // namespace

void BuildPartsBuyScene(SceneObject& scene) { gear::BuildPartsBuyScreen(scene, BuildRequestRoad(scene)); }

void BuildPartsShopScene(SceneObject& scene) { gear::BuildPartsShopScreen(scene, BuildRequestRoad(scene)); }

void BuildItemShopScene(SceneObject& scene) { gear::BuildItemShopScreen(scene, BuildRequestRoad(scene)); }

void BuildStrengthenScene(SceneObject& scene) { scene.AddChild("Strengthen").Add<StrengthenRedirect>(); }

}  // namespace app
