#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/core/managed_update.h"

namespace Norvet::Sound {

struct PlayOptions {
  bool isLoop = false;
  bool isFadeIn = false;
  float fadeTime = 0;  // Half a second, unless it is above 0.
};

// Plays one sound, once, on an object of its own, which it destroys when the sound has ended.
class EasyPlay : public ManagedUpdateBehavior {
 public:
  enum class FadeMode { None, FadeOut, FadeIn };
  using Callback = std::function<void(EasyPlay&)>;

  // These two return the player also when there is no such clip.
  static Ref<EasyPlay> CreateAndPlay(std::string_view path, std::string_view name, PlayOptions options = {});
  static Ref<EasyPlay> CreateAndBGMPlay(std::string_view path, std::string_view name, PlayOptions options = {},
                                        float startTime = 0);
  // Plays the clip of another object's source, and gives that its volume and loop flag back at the end.
  static Ref<EasyPlay> PlayObject(const Ref<AudioSource>& audioSrc, PlayOptions options = {});

  static void StopAll();
  static void SetAllPause(bool paused);
  static Ref<SceneObject> GetRootObj() { return SoundRootObj; }

  // The player's own share of the volume; a change is heard from the next update.
  float standardVolume = 1;

  // Returns the clip's length, or 0 when it refuses.
  float Play(std::string_view path, std::string_view name, PlayOptions options);
  // Fades to silence and stops. It is ignored while a fade-out runs.
  void StartFadeOut(float sec, Callback callback = {});
  void Stop();
  void Pause(bool paused);
  void SetEndCallback(Callback callback) { endCallbackFunc_ = std::move(callback); }
  void SetStartTime(float start);

  const Ref<AudioSource>& audioSrcObj() const { return audioSrcObj_; }
  bool IsBGM() const { return isBGM_; }
  bool IsPlay() const;
  bool IsEnd() const { return bPlayed_ && !isPause_ && !IsPlay(); }
  bool IsMute() const;
  float GetStartTime() const { return startTime_; }
  float GetNowTime() const;
  float GetVolume() const;

  void UpdateMe() override;

 private:
  static Ref<EasyPlay> Create(std::string objectName, bool isLoop, const Ref<AudioSource>& outsideSource = nullptr);
  static std::vector<Ref<EasyPlay>> Players();

  void OnStart() override { JoinUpdateList(); }
  void Fade();
  void ApplyVolume();
  void End();

  static inline Ref<SceneObject> SoundRootObj;

  Ref<AudioSource> audioSrcObj_;
  Callback fadeOutCallbackFunc_;
  Callback endCallbackFunc_;
  FadeMode fadeMode_ = FadeMode::None;
  float fadeRate_ = 1;   // The fade's share of the volume.
  float fadeSpeed_ = 0;  // Of that share, per second.
  float startTime_ = 0;
  bool isBGM_ = false;
  bool outSideAudioSource_ = false;
  bool orgLoopSw_ = false;
  bool bPlayed_ = false;
  bool isPause_ = false;
  bool lacksClip_ = false;
};

}  // namespace Norvet::Sound
