#pragma once

#include "engine/prelude.h"

// The effect player on the three roots, MainUICanvas with the buddy cut-in on `canvas`, and the participants' icons.
void BuildEffects(SceneObject& scene, Ui canvas, const Ref<SceneObject>& camera3d, const Ref<SceneObject>& camera3dBack,
                  const Ref<SceneObject>& camera2d);

// The centre countdown, and the components that the templates of effects and backgrounds may name.
void RegisterEffectTemplates();
