#pragma once

#include "engine/prelude.h"

// The three shops, and the strengthening stop that the item shop leads to.
namespace app {

void BuildPartsBuyScene(SceneObject& scene);
void BuildPartsShopScene(SceneObject& scene);
void BuildItemShopScene(SceneObject& scene);
void BuildStrengthenScene(SceneObject& scene);

}  // namespace app
