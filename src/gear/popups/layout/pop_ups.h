#pragma once

#include "foundation/theme/theme.h"

class CrownPopUp;
class InfoPopUpManager;
class SkillEffectPresenter;
class WebRequestFactory;

namespace gear {

// The part, card, skill, crown and resonance pop-ups, hidden and wired to each other. The manager leads to them all.
Ref<InfoPopUpManager> BuildInfoPopUps(Ui canvas, const Ref<WebRequestFactory>& requests);

// An 11 x 11 board, `size` pixels square, as after a Reset. Place it with `Ui(grid->Object())`.
Ref<SkillEffectPresenter> BuildRangeGrid(Ui parent, float size, bool isNewUI = true);

// Hidden.
Ref<CrownPopUp> BuildCrownPopUp(Ui canvas, int sortOrder = theme::order::kPopUp + 20);
// 240 x 64; a template for CrownSkillLib.
Ref<Button> BuildCrownSkillButton(Ui parent);

// Registers both icon pools.
void RegisterTemplates();

}  // namespace gear
