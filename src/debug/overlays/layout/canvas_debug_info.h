#pragma once

#include "engine/prelude.h"

// The template of the debug-info overlay: a small round button at the left edge that opens its switches, the figures
// under the header and the messages above the footer. Only the button and the switches take the pointer.
void BuildCanvasDebugInfo(SceneObject& parent);
