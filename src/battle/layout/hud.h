#pragma once

#include "engine/prelude.h"

class HeaderPresenter;
class StatusMenuPresenter;
namespace Vexa::UI {
class ActionPointBarFillGauge;
}

// What the rest of the battle is wired to.
struct HudParts {
  Ref<HeaderPresenter> header;
  Ref<StatusMenuPresenter> statusMenu;
  Ref<Animator> actionExplainAnimator;
  Ref<Vexa::UI::ActionPointBarFillGauge> actionPointGauge;
};

// The header, the status menu and the flick overlay on the canvas; the flick detector and the GameManager in the scene,
// where the stage must have been built already.
HudParts BuildHud(SceneObject& scene, Ui canvas);

// The reborn icon and the item button.
void RegisterHudTemplates();
