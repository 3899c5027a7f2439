/*
 * Plays effects by name or by clip on one shared source. The names of recent effects stay in a
 * list with their remaining seconds, which OnUpdate counts down; a call with sameCheck is dropped
 * while its name is listed.
 */
#include "sound/library/one_shot_play.h"

#include <algorithm>

#include "sound/library/manager.h"

namespace Norvet::Sound {

Ref<OneShotPlay> OneShotPlay::Instance() {
  if (!instance) instance = Manager::GetManagerObj().AddChild("SoundOneShotCtrl").Add<OneShotPlay>();
  return instance;
}

void OneShotPlay::Play(std::string_view path, std::string_view name, bool sameCheck, float livingTime, float volume) {
  const Clip clip = AudioClipCache::LoadAndRegist(path, name);
  if (!clip) return Log::Error("ERROR:Sound.OneShotPlay.Play not found audioClip. path={} name={}", path, name);
  Play(clip, sameCheck, livingTime, volume);
}

void OneShotPlay::Play(const Clip& audioClip, bool sameCheck, float livingTime, float volume) {
  if (!audioClip) return Log::Error("ERROR:Sound.OneShotPlay.Play audioClip is null.");
  // Returns before the list is touched, so an effect that was not played does not block a later
  // one.
  if (Status::IsPause() || Status::IsMuteSE()) return;
  if (sameCheck && std::ranges::count(playInfoList_, audioClip->Name(), &PlayInfo::name) > 0) return;
  // With 0.1 here, a checked repeat within the next 0.1 seconds is dropped; with 0 this call
  // blocks nothing.
  if (livingTime > 0) playInfoList_.push_back({audioClip->Name(), livingTime});
  audioSrcObj_->PlayOneShot(audioClip, Status::BaseVolumeSE() * volume);
}

void OneShotPlay::OnUpdate() {
  for (auto& info : playInfoList_) info.livingTime -= Time::Delta();
  std::erase_if(playInfoList_, [](const PlayInfo& info) { return info.livingTime <= 0; });
}

}  // namespace Norvet::Sound
