#pragma once

#include "engine/prelude.h"

namespace app {

// "EffectCheckScene", outside release builds: the battle's effects one by one.
void BuildEffectCheckScene(SceneObject& scene);

}  // namespace app
