/*
 * Plays a story's sounds. Music and voice each have one lasting source, where a new clip takes the
 * place of the old; each effect gets a child object with its own source, so that several can sound
 * together.
 */
#include "kits/novel/sound_manager.h"

#include "engine/assets/resources.h"
#include "engine/tween/tween.h"

namespace Novik {
namespace {

constexpr float kMusicVolume = 0.6f;

}  // namespace

void SoundSe::Init(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  // Init must come before the other methods, which all use this source.
  source_ = Object().Add<AudioSource>();
  source_->SetClip(std::move(clip));
  source_->SetVolume(volume);
  source_->SetLoop(loop);
  source_->Play();
}

void SoundSe::OnStart() {
  EveryFrame(this, [this] {
    if (!source_->IsPlaying()) Object().Destroy();
  });
}

void SoundSe::FadeOut(float seconds) {
  // Starts from the present volume, so the sound does not jump.
  Tween::Value(this, source_->Volume(), 0, [this](float volume) { source_->SetVolume(volume); }, {.time = seconds});
}

bool SoundSe::IsPlaying(const std::string& label) const { return Object().name == label && source_->IsPlaying(); }

void SoundManager::OnWake() {
  music_ = Object().Add<AudioSource>();
  music_->SetLoop(true);
  music_->SetVolume(kMusicVolume);
  voice_ = Object().Add<AudioSource>();
}

std::shared_ptr<const AudioClip> SoundManager::FindClip(const std::string& path) const {
  auto clip = Resources::FindClip(folder + "/" + path);
  // The missing clip is still returned as null to the caller.
  if (!clip) Log::Warning("The chapter asks for an unknown sound: {}", path);
  return clip;
}

void SoundManager::PlayStream(AudioSource& stream, const std::string& path) const {
  // Asked at each call, so a changed setting counts from the next sound on.
  if (isMuted()) return;
  stream.SetClip(FindClip(path));
  stream.Play();
}

void SoundManager::EndStream(AudioSource& stream) const {
  if (!isMuted()) stream.Stop();
}

void SoundManager::PlayEffect(const std::string& name, bool loop) {
  // The child bears the bare name, without "SE/", because FadeOutEffect looks for it by that name.
  Object().AddChild(name).Add<SoundSe>()->Init(FindClip("SE/" + name), 1, loop);
}

void SoundManager::FadeOutEffect(const std::string& name, float seconds) {
  for (const auto& effect : Object().GetAllInChildren<SoundSe>()) {
    // The same effect may be playing more than once; each of them fades.
    if (effect->IsPlaying(name)) effect->FadeOut(seconds);
  }
}

void SoundManager::PlayButtonSound(const std::string& name) {
  if (!isMuted()) PlayEffect(name, false);
}

}  // namespace Novik
