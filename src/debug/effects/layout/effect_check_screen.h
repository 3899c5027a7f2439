#pragma once

#include "engine/prelude.h"

class AssetBundleInterface;
class EffectCheckManager;

// Scene "EffectCheckScene" around the battle's own effect player: the field camera over the effect grid and the
// stage backgrounds, the cut-in camera, and the controls along the bottom.
Ref<EffectCheckManager> BuildEffectCheckScreen(SceneObject& scene, const Ref<AssetBundleInterface>& downloads);
