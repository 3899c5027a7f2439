#pragma once

#include "engine/prelude.h"

class BoxesManager;
class DescriptionWindowController;
class TutorialController;

// What the tutorial lays over the matching room and the battle: the narrator's window, the highlight boxes, the job
// picture, the cover over the chat and the marker on the grid.
struct TutorialScreen {
  Ref<DescriptionWindowController> dialogWindow;
  Ref<BoxesManager> boxes;
  Ref<SceneObject> chatBlocker;
  Ref<SceneObject> arrow;
};
TutorialScreen BuildTutorialScreen(SceneObject& scene, const Ref<TutorialController>& controller);
