#pragma once

#include <string_view>

#include "engine/prelude.h"
#include "sound/sound_names.h"

// Effects and music for the battle and the tutorial. Nothing starts while the player has muted the game; all of it ends
// with the scene.
namespace VEXASound {

// An effect that the asset master does not list is silent.
void Play(SENames name);
void Play(std::string_view name, std::string_view path = "/");

// Plays the effect after `predelay` and then every `delay` seconds. Run it on the caller's component.
Sequence PlayRepeating(SENames sename, int playtimes, float delay, float predelay);
// The plays left, shared by every repetition: 0 ends them all.
int& repeatCount();

// There is one track at a time: a request is dropped while another plays or fades. With a `loop_end` above 0 the track
// jumps from there back to `loop_start`.
void PlayBGM(BGMNAmes name, float loop_start, float loop_end);
void PlayBGM(std::string_view path, std::string_view name, float loop_start, float loop_end);
void PlayBGM(std::string_view path, std::string_view name, bool isLoop);
void StopBGM(float fade_out);

// Every request reads the preference anew, so `Mute` lasts only until the next.
void CheckInit();
void Mute(bool isSetToMute);

}  // namespace VEXASound
