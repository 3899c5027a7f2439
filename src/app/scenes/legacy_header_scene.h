#pragma once

#include <string_view>

#include "debug/debug_scenes.h"
#include "engine/prelude.h"

namespace app {

inline constexpr std::string_view kLegacyHeaderScene = debug_scenes::kLegacyHeader;

// Scene "LegacyHeader", a debug scene: the oldest header, fed with sample records at the press of a button, since
// nothing in the game feeds it.
void BuildLegacyHeaderScene(SceneObject& scene);

}  // namespace app
