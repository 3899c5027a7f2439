#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"

namespace Novik {

// One sound effect. Its object is named by the effect's label, and goes when the sound has ended.
class SoundSe : public Component {
 public:
  void Init(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
  void FadeOut(float seconds);
  bool IsPlaying(const std::string& label) const;

 private:
  void OnStart() override;

  Ref<AudioSource> source_;
};

// A story's music, voices and effects: built-in clips under "BGM", "Voice" and "SE" of one folder.
class SoundManager : public Component {
 public:
  std::string folder;
  // Silences the music, the voices and the buttons, but not the effects.
  std::function<bool()> isMuted = [] { return false; };

  void PlayMusic(const std::string& name) { PlayStream(*music_, "BGM/" + name); }
  void EndMusic() { EndStream(*music_); }
  void PlayVoice(const std::string& name) { PlayStream(*voice_, "Voice/" + name); }
  void EndVoice() { EndStream(*voice_); }
  void PlayEffect(const std::string& name, bool loop);
  void FadeOutEffect(const std::string& name, float seconds);
  void PlayButtonSound(const std::string& name);

 private:
  void OnWake() override;
  std::shared_ptr<const AudioClip> FindClip(const std::string& path) const;
  void PlayStream(AudioSource& stream, const std::string& path) const;
  void EndStream(AudioSource& stream) const;

  Ref<AudioSource> music_;
  Ref<AudioSource> voice_;
};

}  // namespace Novik
