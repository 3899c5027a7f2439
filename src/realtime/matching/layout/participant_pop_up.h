#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

class CharacterInformationPopUp;

// Hidden, with its close button bound, and with the window that explains a crown skill beside it.
Ref<CharacterInformationPopUp> BuildParticipantPopUp(Ui canvas);
