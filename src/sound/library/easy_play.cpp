/*
 * Plays a sound through an engine source, its own or a borrowed one, and keeps the volume in line
 * with the shared settings and the fade. Play starts it once; UpdateMe then drives the fade and
 * watches for the end. Stop only halts the source: it is UpdateMe that notices and runs End, which
 * calls back and removes the object.
 */
#include "sound/library/easy_play.h"

#include "foundation/core/utility.h"
#include "sound/library/audio_clip_cache.h"
#include "sound/library/manager.h"

namespace Norvet::Sound {
namespace {

constexpr float kDefaultFadeSpeed = 2;

// A fade of 4 seconds moves the rate by 0.25 per second; without a positive time it moves by 2 per
// second.
float FadeSpeedFor(float seconds) { return seconds > 0 ? 1 / seconds : kDefaultFadeSpeed; }

}  // namespace

Ref<EasyPlay> EasyPlay::Create(std::string objectName, bool isLoop, const Ref<AudioSource>& outsideSource) {
  if (!SoundRootObj) SoundRootObj = Manager::GetManagerObj().AddChild("SoundEasyPlayRoot");
  auto& object = SoundRootObj->AddChild(isLoop ? objectName + " Loop" : objectName);
  const auto player = object.Add<EasyPlay>();
  player->outSideAudioSource_ = static_cast<bool>(outsideSource);
  player->audioSrcObj_ = outsideSource ? outsideSource : object.Add<AudioSource>();
  // Volume and loop flag are read before playback changes them, as End writes both back to the
  // source.
  player->standardVolume = player->audioSrcObj_->Volume();
  player->orgLoopSw_ = player->audioSrcObj_->Loops();
  return player;
}

Ref<EasyPlay> EasyPlay::CreateAndPlay(std::string_view path, std::string_view name, PlayOptions options) {
  const auto player = Create(fmt::format("SndEzPly:{}", name), options.isLoop);
  player->Play(path, name, options);
  return player;
}

Ref<EasyPlay> EasyPlay::CreateAndBGMPlay(std::string_view path, std::string_view name, PlayOptions options,
                                         float startTime) {
  const auto player = Create(fmt::format("SndEzBGMPly:{}", name), options.isLoop);
  // Set before Play, which picks the loader by it and, through ApplyVolume, the base volume and
  // mute.
  player->isBGM_ = true;
  player->SetStartTime(startTime);
  player->Play(path, name, options);
  return player;
}

Ref<EasyPlay> EasyPlay::PlayObject(const Ref<AudioSource>& audioSrc, PlayOptions options) {
  if (!audioSrc || !audioSrc->Clip()) {
    Log::Error(audioSrc ? "ERROR:EasyPlay.PlayObject audioSrc.clip is null."
                        : "ERROR:EasyPlay.PlayObject audioSrc is null.");
    return nullptr;
  }
  const std::string& name = audioSrc->Object().name;
  const auto player = Create("SndEzPlyObj:" + name, options.isLoop, audioSrc);
  player->Play("", name, options);
  return player;
}

std::vector<Ref<EasyPlay>> EasyPlay::Players() {
  return SoundRootObj ? SoundRootObj->GetAllInChildren<EasyPlay>() : std::vector<Ref<EasyPlay>>();
}

void EasyPlay::StopAll() {
  // Reaches only players under the root; BGMManager moves its own player to another parent.
  for (const auto& player : Players()) player->Stop();
}

void EasyPlay::SetAllPause(bool paused) {
  for (const auto& player : Players()) player->Pause(paused);
}

float EasyPlay::Play(std::string_view path, std::string_view name, PlayOptions options) {
  if (bPlayed_) {
    Log::Error("ERROR:EasyPlay already play. path={} name={}", path, name);
    return 0;
  }
  if (!outSideAudioSource_) {
    // Music bypasses the cache, so a track does not push effect clips out of it.
    audioSrcObj_->SetClip(isBGM_ ? Utility::LoadClip(path, name) : AudioClipCache::LoadAndRegist(path, name));
  }
  lacksClip_ = !audioSrcObj_->Clip();
  // bPlayed_ stays false here, so IsEnd does not hold; lacksClip_ is what makes UpdateMe clean up.
  if (lacksClip_) return 0;

  audioSrcObj_->SetPlayTime(startTime_);
  audioSrcObj_->SetLoop(options.isLoop);
  if (options.isFadeIn) {
    fadeRate_ = 0;
    fadeMode_ = FadeMode::FadeIn;
    fadeSpeed_ = FadeSpeedFor(options.fadeTime);
  }
  // Comes before the source starts, so that a fade-in begins silent.
  ApplyVolume();
  audioSrcObj_->Play();
  bPlayed_ = true;
  isPause_ = false;
  if (Status::IsPause()) Pause(true);
  return audioSrcObj_->Clip()->Length();
}

void EasyPlay::StartFadeOut(float sec, Callback callback) {
  if (fadeMode_ == FadeMode::FadeOut) return;
  // From full volume, 2 seconds give a speed of 0.5. A fade-in under way keeps its rate, so the
  // sound falls from where it stands, without a jump.
  if (fadeMode_ == FadeMode::None) fadeRate_ = 1;
  fadeMode_ = FadeMode::FadeOut;
  fadeSpeed_ = FadeSpeedFor(fadeRate_ * sec);
  fadeOutCallbackFunc_ = std::move(callback);
}

void EasyPlay::Stop() {
  fadeMode_ = FadeMode::None;
  audioSrcObj_->Stop();
  isPause_ = false;
}

void EasyPlay::Pause(bool paused) {
  if (paused) {
    audioSrcObj_->Pause();
  } else if (!IsPlay()) {
    audioSrcObj_->Play();
  }
  // A paused source is not playing either; this flag keeps IsEnd from taking it for finished.
  isPause_ = paused;
}

void EasyPlay::SetStartTime(float start) {
  startTime_ = start;
  audioSrcObj_->SetPlayTime(start);
}

bool EasyPlay::IsPlay() const { return audioSrcObj_->IsPlaying(); }
float EasyPlay::GetNowTime() const { return audioSrcObj_->PlayTime(); }
float EasyPlay::GetVolume() const { return audioSrcObj_->Volume(); }

bool EasyPlay::IsMute() const {
  return isBGM_ ? Manager::Instance()->IsOnTimePlaying() || Status::IsMuteBGM() : Status::IsMuteSE();
}

void EasyPlay::UpdateMe() {
  // A borrowed source may go before its player does.
  if (!audioSrcObj_) return Object().Destroy();
  Fade();
  if (IsPlay()) ApplyVolume();
  if (IsEnd() || lacksClip_) End();
}

void EasyPlay::Fade() {
  if (fadeMode_ == FadeMode::None) return;
  const float step = Time::Delta() * fadeSpeed_;
  // The clamp makes the rate land on exactly 0 or 1, which the equality tests below need.
  fadeRate_ = Clamp01(fadeMode_ == FadeMode::FadeIn ? fadeRate_ + step : fadeRate_ - step);
  if (fadeMode_ == FadeMode::FadeIn && fadeRate_ == 1) fadeMode_ = FadeMode::None;
  if (fadeMode_ == FadeMode::FadeOut && fadeRate_ == 0) {
    Stop();
    if (fadeOutCallbackFunc_) fadeOutCallbackFunc_(*this);
  }
}

void EasyPlay::ApplyVolume() {
  const float base = isBGM_ ? Status::BaseVolumeBGM() : Status::BaseVolumeSE();
  // A base of 0.5, an own share of 0.8 and a fade at 0.5 give 0.2.
  const float volume = IsMute() ? 0 : base * standardVolume * fadeRate_;
  if (!Common::Utility::IsFloatEqual(volume, GetVolume())) audioSrcObj_->SetVolume(volume);
}

void EasyPlay::End() {
  Object().Destroy();
  // Taken out of the member first, so that it cannot run twice. The object has to outlast the
  // Destroy call, since its members are still used here.
  if (const auto callback = std::exchange(endCallbackFunc_, {})) callback(*this);
  audioSrcObj_->SetVolume(standardVolume);
  audioSrcObj_->SetLoop(orgLoopSw_);
}

}  // namespace Norvet::Sound
