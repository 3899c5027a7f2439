#pragma once

#include "engine/prelude.h"

namespace app {

// Scene "tutorial": the first battle, its matching room included, answered by the fake server.
void BuildTutorialScene(SceneObject& scene);

}  // namespace app
