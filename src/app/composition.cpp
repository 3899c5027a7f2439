#include "app/composition.h"

#include "engine/scene/scenes.h"

namespace app {

void Compose() {}

}  // namespace app
