/*
 * Holds the library's root object and the settings that its players share. A new mute or base
 * volume is only stored, for players to read later, while a pause is also passed on to them at
 * once.
 */
#include "sound/library/manager.h"

#include "sound/library/audio_clip_cache.h"
#include "sound/library/bgm_manager.h"
#include "sound/library/easy_play.h"

namespace Norvet::Sound {

Ref<Manager> Manager::Instance() {
  if (!instance) instance = SceneObject::Create("_SoundManager").Add<Manager>();
  return instance;
}

void Manager::OnDestroy() {
  instance = nullptr;
  AudioClipCache::AllClear();
  Status::ClearStatus();
}

namespace Status {
namespace {

struct Values {
  bool isMuteBGM = false;
  bool isMuteSE = false;
  bool isPause = false;
  float bgmBaseVolume = 1;
  float seBaseVolume = 1;
};
RunState<Values> values;

void TakeVolume(float& kept, float offered) {
  // 1.5 or -0.1 leaves the old volume in place, and so does NaN, which fails both comparisons.
  if (offered >= 0 && offered <= 1) kept = offered;
}

}  // namespace

float BaseVolumeBGM() { return values->bgmBaseVolume; }
float BaseVolumeSE() { return values->seBaseVolume; }
void SetBaseVolumeBGM(float volume) { TakeVolume(values->bgmBaseVolume, volume); }
void SetBaseVolumeSE(float volume) { TakeVolume(values->seBaseVolume, volume); }

bool& IsMuteBGM() { return values->isMuteBGM; }
bool& IsMuteSE() { return values->isMuteSE; }

bool IsPause() { return values->isPause; }

void SetPause(bool paused) {
  // The Exists test keeps a pause from creating the manager when there is nothing to pause.
  if (Manager::Exists() && paused != values->isPause) {
    EasyPlay::SetAllPause(paused);
    // The music player no longer sits under the EasyPlay root, so SetAllPause misses it.
    BGMManager::Instance()->Pause(paused);
  }
  values->isPause = paused;
}

void ClearStatus() { *values = {}; }

}  // namespace Status
}  // namespace Norvet::Sound
