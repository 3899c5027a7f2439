/*
 * Declares the builders of the battle header and the reborn icon.
 */
#pragma once

#include "engine/prelude.h"

class HeaderPresenter;
class ReboonIcon;

Ref<HeaderPresenter> BuildHeader(Ui canvas);
Ref<ReboonIcon> BuildReboonIcon(Ui parent);
