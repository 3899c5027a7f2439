#pragma once

#include "sound/shell_sounds.h"
#include "sound/start_sound_controller.h"

// The shell's players, on objects named after them.
Ref<SoundBGM> BuildSoundBGM(SceneObject& scene);
Ref<SoundSE> BuildSoundSE(SceneObject& scene);

Ref<StartSoundController> BuildTitleSounds(SceneObject& scene);
