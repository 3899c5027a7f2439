/*
 * Runs one EasyPlay at a time and remembers its full name, so that PlayBGM can ignore a request
 * for the current track. A finished fade-out leads to PlayNext, which starts the queued track, if
 * there is one.
 */
#include "sound/library/bgm_manager.h"

#include "sound/library/audio_clip_cache.h"
#include "sound/library/manager.h"

namespace Norvet::Sound {

Ref<BGMManager> BGMManager::Instance() {
  if (!instance) instance = Manager::GetManagerObj().AddChild("BGMManager").Add<BGMManager>();
  return instance;
}

void BGMManager::Play(std::string_view path, std::string_view name, PlayOptions options, float startTime) {
  Stop();
  nowPlayer_ = EasyPlay::CreateAndBGMPlay(path, name, options, startTime);
  // A track that ends by itself goes through Stop as well, which clears the name, so PlayBGM can
  // start the same track again.
  nowPlayer_->SetEndCallback(Guarded(this, [this](EasyPlay&) { Stop(); }));
  nowPlayer_->Object().SetParent(Object());
  nowPlayName_ = Utility::MakeFullname(path, name);
}

void BGMManager::PlayBGM(std::string_view path, std::string_view name, bool isFadeIn, float fadeTime) {
  if (Utility::MakeFullname(path, name) == nowPlayName_) return;
  Play(path, name, {.isLoop = true, .isFadeIn = isFadeIn, .fadeTime = fadeTime});
}

void BGMManager::SetNextBgmName(std::string path, std::string name, float fadeTime) {
  next_ = Queued{std::move(path), std::move(name), fadeTime};
}

void BGMManager::StartFadeOut(float fadeTime) {
  if (nowPlayer_) nowPlayer_->StartFadeOut(fadeTime, Guarded(this, [this](EasyPlay&) { PlayNext(); }));
}

void BGMManager::PlayNext() {
  const auto next = std::exchange(next_, std::nullopt);
  if (!next) return;
  // Without this, PlayBGM would ignore a queued track that has the same name as the one just faded
  // out.
  nowPlayName_.clear();
  PlayBGM(next->path, next->name, true, next->fadeTime);
}

void BGMManager::Stop() {
  nowPlayName_.clear();
  if (const auto player = std::exchange(nowPlayer_, nullptr)) {
    // Emptied first, so that the end of this player cannot call Stop on the track that replaces
    // it.
    player->SetEndCallback({});
    player->Stop();
    player->Object().Destroy();
  }
}

void BGMManager::Pause(bool paused) {
  if (nowPlayer_) nowPlayer_->Pause(paused);
}

}  // namespace Norvet::Sound
