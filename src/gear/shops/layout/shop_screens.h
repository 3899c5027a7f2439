#pragma once

#include "engine/prelude.h"

class ItemsShopUIManager;
class PartsBuyUIManager;
class PartsShopUIManager;
class WebRequestFactory;

// The three shop screens, wired and ready to open. Each asks the server for its list when the scene starts.
namespace gear {

Ref<PartsBuyUIManager> BuildPartsBuyScreen(SceneObject& scene, const Ref<WebRequestFactory>& road);
Ref<PartsShopUIManager> BuildPartsShopScreen(SceneObject& scene, const Ref<WebRequestFactory>& road);
Ref<ItemsShopUIManager> BuildItemShopScreen(SceneObject& scene, const Ref<WebRequestFactory>& road);

}  // namespace gear
