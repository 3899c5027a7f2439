#pragma once

#include "engine/prelude.h"

// What the game adds of its debug tools. None of them exists in a release build.
namespace debug_tools {

// Decided by the build type that the run started with, which the stored preference cannot turn into release or out
// of it.
bool Allowed();

// The templates of the tapper and the debug-info overlay.
void RegisterTemplates();

// The debugger panel of the run, with the game's options, under `scene`; once per run.
void PlaceDebugger(SceneObject& scene);

// Every button of the scene clicks.
void AddButtonSounds(SceneObject& scene);

}  // namespace debug_tools
