#include "app/scenes/shop_scenes.h"

#include "foundation/core/shell_link.h"
#include "foundation/net/layout/request_road.h"
#include "gear/shops/layout/shop_screens.h"
#include "shell/bars/layout/bars.h"
#include "shell/bars/renewal_header.h"
#include "sound/layout/sounds.h"

namespace app {
namespace {

// Strengthening is one of the server's pages: the stop only hands over to it.
class StrengthenRedirect : public Component {
  void OnStart() override { ShellLink::ReturnToMain("/item-tune/"); }
};

// A shop between the renewal bars, whose header follows every reply.
template <class BuildScreen>
void BuildShopScene(SceneObject& scene, BuildScreen buildScreen) {
  const auto road = BuildRequestRoad(scene);
  const auto music = BuildSoundBGM(scene);
  BuildSoundSE(scene);
  buildScreen(scene, road);
  const RenewalBars bars = BuildRenewalBars(scene, music);
  road->headerMan.Add(bars.header, &RenewalHeader::SetHeader);
}

}  // namespace

void BuildPartsBuyScene(SceneObject& scene) { BuildShopScene(scene, gear::BuildPartsBuyScreen); }

void BuildPartsShopScene(SceneObject& scene) { BuildShopScene(scene, gear::BuildPartsShopScreen); }

void BuildItemShopScene(SceneObject& scene) { BuildShopScene(scene, gear::BuildItemShopScreen); }

void BuildStrengthenScene(SceneObject& scene) { scene.AddChild("Strengthen").Add<StrengthenRedirect>(); }

}  // namespace app
