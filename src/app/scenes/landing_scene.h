#pragma once

#include "engine/prelude.h"

namespace app {

// "Landing", outside release builds: the debug match menu.
void BuildLandingScene(SceneObject& scene);

}  // namespace app
