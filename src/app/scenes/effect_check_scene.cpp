/*
 * Sets up settings, sounds, requests and downloads, then the screen that plays the effects. The
 * screen and the downloader share one download interface.
 */
#include "app/scenes/effect_check_scene.h"

#include "debug/debug_tools.h"
#include "debug/effects/layout/effect_check_screen.h"
#include "foundation/assets/ab_download_controller.h"
#include "foundation/assets/asset_bundle_interface.h"
#include "foundation/assets/layout/download_screen.h"
#include "foundation/config/vexa_settings.h"
#include "foundation/net/layout/request_road.h"
#include "sound/layout/sounds.h"

namespace app {

void BuildEffectCheckScene(SceneObject& scene) {
  scene.AddChild("VexaSettings").Add<VexaSettings>();
  BuildSoundSE(scene);
  const auto road = BuildRequestRoad(scene, GiveUpTo::Title);
  // It fetches whatever the device lacks, unasked, and the scene stays.
  const auto downloads = BuildBundleDownloader(scene, road)->downloadInterface;
  // Set while the scene is still being built, before the screen is handed the same interface.
  downloads->isLandingScene = true;
  BuildEffectCheckScreen(scene, downloads);
  debug_tools::AddButtonSounds(scene);
}

}  // namespace app
