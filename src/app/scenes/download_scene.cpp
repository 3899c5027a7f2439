/*
 * Builds the request road, then the downloader that uses it, then the screen that takes the
 * downloader.
 */
#include "app/scenes/download_scene.h"

#include "foundation/assets/layout/download_screen.h"
#include "foundation/net/layout/request_road.h"

namespace app {

void BuildDownloadScene(SceneObject& scene) {
  const auto road = BuildRequestRoad(scene, GiveUpTo::Title);
  BuildDownloadScreen(scene, BuildBundleDownloader(scene, road));
}

}  // namespace app
