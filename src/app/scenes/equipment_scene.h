#pragma once

#include "engine/prelude.h"

namespace app {

// "Equipment": trying on, equipping and keeping the player's parts and cards.
void BuildEquipmentScene(SceneObject& scene);

}  // namespace app
