#pragma once

#include "engine/prelude.h"

class RootSceneDebugMenu;
class WebRequestFactory;

// The title's debug menu, hidden until the debug gesture, and its panel of read-outs. Nothing of it covers the title's
// own controls.
Ref<RootSceneDebugMenu> BuildRootSceneDebugMenu(SceneObject& scene, const Ref<WebRequestFactory>& road,
                                                const Ref<Button>& startButton);
