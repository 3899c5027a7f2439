#pragma once

#include "engine/prelude.h"

namespace app {

// Scene "Main": the server's pages between the header and the footer.
void BuildMainScene(SceneObject& scene);

}  // namespace app
