#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

// Gives the track on its object loop points: past `loopOut` it jumps back to `loopIn`.
class AudioSourceLoop : public Component {
 public:
  static Ref<AudioSourceLoop> LoopBGM(const Ref<AudioSource>& source, float in, float out) {
    const auto loop = source->Object().GetOrAdd<AudioSourceLoop>();
    loop->loopIn = in;
    loop->loopOut = out;
    return loop;
  }

  float loopIn = 0;
  float loopOut = 0;

 private:
  void OnWake() override { audioSource_ = Object().Get<AudioSource>(); }
  void OnUpdate() override {
    if (audioSource_->PlayTime() > loopOut) audioSource_->SetPlayTime(loopIn);
  }

  Ref<AudioSource> audioSource_;
};
