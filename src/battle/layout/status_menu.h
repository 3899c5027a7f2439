#pragma once

#include "battle/layout/hud.h"

class FlickArrow;

// Fills in the status menu's share of `parts`. Its action buttons follow `overlay`.
void BuildStatusMenu(Ui canvas, const Ref<FlickArrow>& overlay, HudParts& parts);
