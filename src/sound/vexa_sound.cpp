/*
 * Starts one-shot effects and keeps a single music player, all working on one shared `State`. Each
 * request refreshes the mute flag from the stored setting before it decides whether to play. Music
 * goes through `StartMusic`, whose `epBgm` both blocks a second track and gives `StopBGM`
 * something to fade.
 */
#include "sound/vexa_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/text/strings.h"
#include "foundation/assets/asset_bundle_master.h"
#include "sound/audio_source_loop.h"
#include "sound/library/easy_play.h"
#include "sound/shell_sounds.h"

using Norvet::Sound::EasyPlay;

namespace VEXASound {
namespace {

constexpr float kEffectVolume = 1;
constexpr float kMusicVolume = 0.25f;

struct State {
  int repeatCount = 0;
  bool isMute = false;
  Ref<EasyPlay> epBgm;
};
RunState<State> state;

// Nothing when the request is dropped.
Ref<EasyPlay> StartMusic(std::string_view path, std::string_view name) {
  CheckInit();
  // Nothing here clears `epBgm`, so the next track can start only once the reference itself reads
  // as empty.
  if (state->isMute || state->epBgm) return nullptr;
  state->epBgm = EasyPlay::CreateAndBGMPlay(path, name, {.isLoop = true});
  state->epBgm->standardVolume = kMusicVolume;
  return state->epBgm;
}

}  // namespace

void CheckInit() { state->isMute = Sound::GetMute(); }

void Mute(bool isSetToMute) { state->isMute = isSetToMute; }

void Play(SENames name) { Play(ClipName(name)); }

void Play(std::string_view name, std::string_view path) {
  // Only the lookup is lowered, while the clip keeps its spelling: `se_30_Yin_bill` is looked up
  // as `se_30_yin_bill`.
  if (!Response::AssetBundleMaster::GetAssetBundleByName(ToLower(name))) return;
  CheckInit();
  if (!state->isMute) EasyPlay::CreateAndPlay(path, name)->standardVolume = kEffectVolume;
}

int& repeatCount() { return state->repeatCount; }

Sequence PlayRepeating(SENames sename, int playtimes, float delay, float predelay) {
  // Set before the wait, so that writing 0 during `predelay` cancels every play. A second
  // repetition overwrites the count of the first.
  repeatCount() = playtimes;
  co_await Seconds(predelay);
  while (repeatCount() > 0) {
    Play(sename);
    --repeatCount();
    co_await Seconds(delay);
  }
}

void PlayBGM(BGMNAmes name, float loop_start, float loop_end) { PlayBGM("BGM/", ClipName(name), loop_start, loop_end); }

void PlayBGM(std::string_view path, std::string_view name, float loop_start, float loop_end) {
  const auto player = StartMusic(path, name);
  // With no `loop_end` the whole track repeats, as `StartMusic` asked.
  if (player && loop_end > 0) AudioSourceLoop::LoopBGM(player->audioSrcObj(), loop_start, loop_end);
}

void PlayBGM(std::string_view path, std::string_view name, bool isLoop) {
  if (const auto player = StartMusic(path, name)) player->audioSrcObj()->SetLoop(isLoop);
}

void StopBGM(float fade_out) {
  if (state->epBgm) state->epBgm->StartFadeOut(fade_out);
}

}  // namespace VEXASound
