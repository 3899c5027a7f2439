#pragma once

#include "engine/prelude.h"

// The template "DebugTapper": the random tapper, which starts by itself, its controller, and a window on its log.
void BuildDebugTapperTemplate(SceneObject& parent);
