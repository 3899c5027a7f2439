#pragma once

#include <functional>

#include "engine/prelude.h"

class WebRequestFactory;

namespace app {

// A screen of its own between the renewal bars: the request road, the music and the taps' sounds beneath it, and a
// header that follows every reply. `buildScreen` gets the scene and the road.
void BuildBetweenRenewalBars(SceneObject& scene,
                             const std::function<void(SceneObject&, const Ref<WebRequestFactory>&)>& buildScreen);

}  // namespace app
