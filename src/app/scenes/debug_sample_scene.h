#pragma once

#include "engine/prelude.h"

namespace app {

// "DebugSample", outside release builds: the test components, each on its own.
void BuildDebugSampleScene(SceneObject& scene);

}  // namespace app
