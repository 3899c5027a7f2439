/*
 * Times clips and one-shots by the engine's real clock; the platform's voices only follow, so a
 * null voice changes nothing in when a sound ends. While a clip plays, its position is `time_`
 * plus the real time since `since_`. Pause, SetPlayTime and SetLoop call CatchUp before they
 * change anything, which folds the elapsed time into `time_`. OnUpdate clears away what has run
 * out.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Null for a damaged clip, which then runs its length in silence.
std::unique_ptr<platform::Voice> Sound(const AudioClip& clip, float fromSeconds, float gain) {
  const auto buffer = clip.Buffer();
  return buffer ? Platform().audio.Play(buffer, fromSeconds, gain) : nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string name, float seconds, std::string fileBytes)
    : name_(std::move(name)), seconds_(seconds), fileBytes_(std::move(fileBytes)) {}

std::shared_ptr<const platform::SoundBuffer> AudioClip::Buffer() const {
  // The bytes are given up on the first call, so decoding is tried once: a damaged clip warns once
  // and returns null from then on.
  if (!fileBytes_.empty()) {
    buffer_ = Platform().audio.Decode(std::exchange(fileBytes_, {}));
    if (!buffer_) Log::Warning("The clip \"{}\" is damaged", name_);
  }
  return buffer_;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  StopClip();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_ || !CanSound()) return;
  // A clip that is already playing starts over, unless SetPlayTime was called in this same frame;
  // then the new position stands. A paused clip goes on from `time_`.
  if (playing_ && seekFrame_ != Time::FrameCount()) time_ = 0;
  playing_ = true;
  since_ = Time::RealNow();
  voice_ = Sound(*clip_, time_, Gain());
  if (voice_) voice_->SetLoop(loops_);
}

void AudioSource::Pause() {
  // Must come before `playing_` is cleared, since PlayTime then returns `time_` without the time
  // elapsed.
  CatchUp();
  playing_ = false;
  voice_.reset();
  oneShots_.clear();
}

void AudioSource::Stop() {
  StopClip();
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip || !CanSound()) return;
  oneShots_.push_back({Sound(*clip, 0, Gain() * volumeScale), Time::RealNow() + clip->Length(), volumeScale});
}

bool AudioSource::IsPlaying() const {
  return IsClipSounding() || std::ranges::any_of(oneShots_, [](const OneShot& shot) {
           return !Time::HasReached(Time::RealNow(), shot.endsAt);
         });
}

float AudioSource::PlayTime() const {
  if (!playing_) return time_;
  // A looping clip wraps: 5 seconds into a clip of 2 reads 1. A clip that has run out but is not
  // yet cleared by OnUpdate reads 0.
  return IsClipSounding() && clip_->Length() > 0 ? static_cast<float>(std::fmod(Elapsed(), clip_->Length())) : 0;
}

void AudioSource::SetPlayTime(float seconds) {
  CatchUp();
  time_ = clip_ ? Clamp(seconds, 0.0f, clip_->Length()) : 0;
  seekFrame_ = Time::FrameCount();
  if (voice_) voice_->Seek(time_);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyGain();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  ApplyGain();
}

void AudioSource::SetLoop(bool loops) {
  // Wraps the position before looping ends. Otherwise a clip of 2 seconds that has looped for 5
  // would count as long finished, instead of playing its last second.
  CatchUp();
  loops_ = loops;
  if (voice_) voice_->SetLoop(loops);
}

void AudioSource::OnUpdate() {
  if (playing_ && !IsClipSounding()) StopClip();
  std::erase_if(oneShots_, [](const OneShot& shot) { return Time::HasReached(Time::RealNow(), shot.endsAt); });
}

// Not IsLive: a neighbour that wakes first may already play it.
bool AudioSource::CanSound() const { return IsEnabled() && Object().IsActiveInScene(); }

bool AudioSource::IsClipSounding() const {
  // `clip_` is not null while `playing_` is true: Play refuses to start without a clip, and
  // SetClip stops the old one before replacing it.
  return playing_ && (loops_ || !Time::HasReached(Elapsed(), clip_->Length()));
}

double AudioSource::Elapsed() const { return time_ + (Time::RealNow() - since_); }

void AudioSource::StopClip() {
  playing_ = false;
  time_ = 0;
  voice_.reset();
}

// Counts from now, so that what is changed next does not reach back.
void AudioSource::CatchUp() {
  // A clip that has already ended is stopped here, so a seek or a new loop setting does not bring
  // it back to life.
  if (playing_ && !IsClipSounding()) StopClip();
  time_ = PlayTime();
  since_ = Time::RealNow();
}

void AudioSource::ApplyGain() {
  if (voice_) voice_->SetGain(Gain());
  for (const auto& shot : oneShots_) {
    if (shot.voice) shot.voice->SetGain(Gain() * shot.volumeScale);
  }
}

}  // namespace engine
