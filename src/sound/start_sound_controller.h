#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/startup/title_links.h"
#include "sound/shell_sounds.h"

// The title's music, start sound and button sound. It reads the mute setting once.
class StartSoundController : public StartSound {
 public:
  Ref<AudioSource> bgm;
  Ref<AudioSource> startSE;
  Ref<AudioSource> buttonSE;

  void PlayStartGameSound() override { startSE->Play(); }
  bool IsStartButtonSoundFinishedPlaying() const override { return startSE->IsPlaying(); }

 private:
  void OnWake() override {
    for (const auto& source : {bgm, startSE, buttonSE}) source->SetMuted(Sound::GetMute());
  }
  void OnStart() override { bgm->Play(); }
};
