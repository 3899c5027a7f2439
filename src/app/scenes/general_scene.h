#pragma once

#include <string_view>

#include "engine/prelude.h"

namespace app {

// Scene "General": stones are offered to the generals, outside the web view.
// The page that opens it names it.
inline constexpr std::string_view kGeneralSceneName = "General";
void BuildGeneralScene(SceneObject& scene);

}  // namespace app
