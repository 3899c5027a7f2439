#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "sound/library/audio_clip_cache.h"

namespace Norvet::Sound {

// Plays short effects over one another on one source, and can refuse one that has just been played.
class OneShotPlay : public Component {
 public:
  struct PlayInfo {
    std::string name;
    float livingTime = 0;  // The seconds for which it still counts as just played.
  };

  static Ref<OneShotPlay> Instance();

  void Play(std::string_view path, std::string_view name, bool sameCheck, float livingTime, float volume);
  void Play(const Clip& audioClip, bool sameCheck, float livingTime, float volume);
  const std::vector<PlayInfo>& GetPlayInfoList() const { return playInfoList_; }

 private:
  void OnWake() override { audioSrcObj_ = Object().Add<AudioSource>(); }
  void OnUpdate() override;

  static inline Ref<OneShotPlay> instance;
  Ref<AudioSource> audioSrcObj_;
  std::vector<PlayInfo> playInfoList_;
};

}  // namespace Norvet::Sound
