#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sound/library/easy_play.h"

namespace Norvet::Sound {

// Plays one track at a time, and can fade from it into a queued one.
class BGMManager : public Component {
 public:
  static Ref<BGMManager> Instance();

  // Replaces the current track.
  void Play(std::string_view path, std::string_view name, PlayOptions options, float startTime = 0);
  // The same, looping, unless that track is the current one.
  void PlayBGM(std::string_view path, std::string_view name, bool isFadeIn, float fadeTime);
  // The track that fades in after the next fade-out.
  void SetNextBgmName(std::string path, std::string name, float fadeTime);
  void StartFadeOut(float fadeTime);
  void Stop();
  void Pause(bool paused);

  bool IsEnd() const { return !nowPlayer_ || nowPlayer_->IsEnd(); }
  bool IsPlay() const { return nowPlayer_ && nowPlayer_->IsPlay(); }
  float GetNowTime() const { return nowPlayer_ ? nowPlayer_->GetNowTime() : 0; }

 private:
  struct Queued {
    std::string path;
    std::string name;
    float fadeTime = 0;
  };

  void PlayNext();

  static inline Ref<BGMManager> instance;
  Ref<EasyPlay> nowPlayer_;
  std::string nowPlayName_;
  std::optional<Queued> next_;
};

}  // namespace Norvet::Sound
