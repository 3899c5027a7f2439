#pragma once

#include "engine/prelude.h"

namespace app {

// "Scenario": a chapter of the story.
void BuildScenarioScene(SceneObject& scene);

}  // namespace app
