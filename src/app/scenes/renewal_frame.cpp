/*
 * Sets out what a screen needs, lets the callback build the screen, then adds the bars and ties
 * their header to the road.
 */
#include "app/scenes/renewal_frame.h"

#include "foundation/net/layout/request_road.h"
#include "shell/bars/layout/bars.h"
#include "shell/bars/renewal_header.h"
#include "sound/layout/sounds.h"

namespace app {

void BuildBetweenRenewalBars(SceneObject& scene,
                             const std::function<void(SceneObject&, const Ref<WebRequestFactory>&)>& buildScreen) {
  const auto road = BuildRequestRoad(scene);
  const auto music = BuildSoundBGM(scene);
  BuildSoundSE(scene);
  buildScreen(scene, road);
  const RenewalBars bars = BuildRenewalBars(scene, music);
  // The header and the road are built apart, so this link can only be made once both exist.
  road->headerMan.Add(bars.header, &RenewalHeader::SetHeader);
}

}  // namespace app
