#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prelude.h"

namespace engine {
class AudioClip;
}

// The base of the shell's two players. It owns the player's mute setting, which outlasts the run.
class Sound : public Component {
 public:
  static bool GetMute();
  static void SetMute(bool is_mute);
  static void InitMute() { DoMute(GetMute()); }
  static void DoMute(bool is_mute);
};

// The shell's music: one source and nine tracks, which the header records and the pages switch.
class SoundBGM : public Sound {
 public:
  static constexpr int kTracks = 9;

  std::array<std::shared_ptr<const AudioClip>, kTracks> audioClips;  // "1" to "9".
  bool isStop = false;

  // By number or by name; "0" stops. The same request twice changes nothing; an unknown one restarts the track.
  void Play(std::string_view audioName);
  // Follows the setting. Muting needs no call, but unmuting does.
  void MuteAudioSource();

 private:
  void OnWake() override;
  void OnStart() override;

  Ref<AudioSource> audioSource_;
  std::string audioName_;
};

// The shell's effects, by the short names and numbers that pages use.
class SoundSE : public Sound {
 public:
  static void PlayButtonSound();
  static void Play(std::string_view audioName);
  // By an asset's exact name, or by the id of one of type "se".
  static void ExecutePlay(std::string_view audioName);

 private:
  void OnStart() override;
};
