#pragma once

#include "engine/prelude.h"

class PlayerInfoPresenter;
class PlayerModel;

// A participant as it stands on the field, with its feet at its object's position.
Ref<PlayerModel> BuildParticipant(SceneObject& parent);

// The user's own panel, without a background; place it through its object.
inline constexpr Vec2 kPlayerInfoSize{710, 132};
Ref<PlayerInfoPresenter> BuildPlayerInfo(Ui parent);

// The read-out, the combo counter, the status icon, the icon pool, and DestroyParticles for bundles.
void RegisterUnitTemplates();
