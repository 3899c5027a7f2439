#include "app/scenes/shop_scenes.h"

#include "app/scenes/renewal_frame.h"
#include "foundation/core/shell_link.h"
#include "gear/shops/layout/shop_screens.h"

namespace app {
namespace {

// Strengthening is one of the server's pages: the stop only hands over to it.
class StrengthenRedirect : public Component {
  void OnStart() override { ShellLink::ReturnToMain("/item-tune/"); }
};

}  // namespace

void BuildPartsBuyScene(SceneObject& scene) { BuildBetweenRenewalBars(scene, gear::BuildPartsBuyScreen); }

void BuildPartsShopScene(SceneObject& scene) { BuildBetweenRenewalBars(scene, gear::BuildPartsShopScreen); }

void BuildItemShopScene(SceneObject& scene) { BuildBetweenRenewalBars(scene, gear::BuildItemShopScreen); }

void BuildStrengthenScene(SceneObject& scene) { scene.AddChild("Strengthen").Add<StrengthenRedirect>(); }

}  // namespace app
