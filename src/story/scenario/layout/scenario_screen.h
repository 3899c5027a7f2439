#pragma once

#include "engine/prelude.h"

class WebRequestFactory;

// The story player with its stage and controls, and the starter that asks `road` for the chapter.
void BuildScenarioScreen(SceneObject& scene, const Ref<WebRequestFactory>& road);
