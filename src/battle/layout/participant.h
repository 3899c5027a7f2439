#pragma once

#include "engine/prelude.h"

class PlayerModel;

// A participant as it stands on the field, with its feet at its object's position.
Ref<PlayerModel> BuildParticipant(SceneObject& parent);

// The read-out, the combo counter, the status icon, the icon pool, and DestroyParticles for bundles.
void RegisterUnitTemplates();
