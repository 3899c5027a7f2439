#pragma once

#include "engine/prelude.h"

class Player;
class UICountDown;

// The widgets that float over the field.

Ref<UICountDown> BuildInputCountDown(Ui canvas);

// The buttons of the buddy and of particular jobs, and the warning icon: all hidden, and wired to `player`.
void BuildPlayerButtons(Ui canvas, const Ref<Player>& player);

// The template "Templates/ResultMenu".
void BuildResultMenu(SceneObject& parent);
