#pragma once

#include "engine/prelude.h"

class StageBuilder;

// The stage object with its StageUI, the hidden root of the cells, the grid lines and the default background.
Ref<StageBuilder> BuildStage(SceneObject& scene);

// The cell, and every map object.
void RegisterFieldTemplates();
