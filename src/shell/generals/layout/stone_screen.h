#pragma once

#include "shell/generals/stone_scene_updater.h"

class WebRequestFactory;

// The generals screen between the header and the footer: the general's portrait, the grant panel and the list of
// generals. `road` carries its requests.
Ref<General::StoneSceneUpdater> BuildStoneScreen(SceneObject& scene, const Ref<WebRequestFactory>& road);
