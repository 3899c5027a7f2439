#pragma once

#include "engine/prelude.h"

namespace app {

// Scene "root": the title, where every run begins.
void BuildTitleScene(SceneObject& scene);

}  // namespace app
