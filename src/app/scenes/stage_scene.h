#pragma once

#include "engine/prelude.h"

namespace app {

// Scene "stage": one match, from the matching room to the result.
void BuildStageScene(SceneObject& scene);

}  // namespace app
