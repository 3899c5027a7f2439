#pragma once

#include "engine/prelude.h"

// Scene "DebugSample": the debug-info sample and the test components, each on a panel of its own with its buttons,
// over a small field where the battle camera keeps framing a group.
void BuildSampleScreen(SceneObject& scene);
