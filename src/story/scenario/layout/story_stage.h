#pragma once

#include "engine/prelude.h"

namespace Novik {
class CustomCommand;
class Stage;
}  // namespace Novik

// Scenery, three places for figures, the caption, and the effects that `commands` show.
Ref<Novik::Stage> BuildStoryStage(Ui parent, Novik::CustomCommand& commands);
