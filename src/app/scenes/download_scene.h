#pragma once

#include "engine/prelude.h"

namespace app {

// Scene "Download": brings the bundles up to date, on the way from the title to "Main".
void BuildDownloadScene(SceneObject& scene);

}  // namespace app
