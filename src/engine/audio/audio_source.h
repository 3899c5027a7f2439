#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/audio.h"

namespace engine {

// A sound of known length, decoded when it is first heard.
class AudioClip {
 public:
  AudioClip(std::string name, float seconds, std::string fileBytes);

  const std::string& Name() const { return name_; }
  float Length() const { return seconds_; }
  // Null when the file is damaged.
  std::shared_ptr<const platform::SoundBuffer> Buffer() const;

 private:
  std::string name_;
  float seconds_;
  mutable std::string fileBytes_;
  mutable std::shared_ptr<const platform::SoundBuffer> buffer_;
};

// Plays a clip. It keeps real time on the engine's clock, with or without a loudspeaker, and stops when it is hidden.
class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Another clip stops the one that plays.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  // From the start, or from where SetPlayTime or Pause left it. Without a clip it does nothing.
  void Play();
  void Pause();
  void Stop();
  // Beside the source's own clip, at its volume.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // True at once after Play, also when muted, and while a one-shot sounds; false when paused.
  bool IsPlaying() const;

  float PlayTime() const { return time_; }
  void SetPlayTime(float seconds);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);
  bool Loops() const { return loops_; }
  void SetLoop(bool loops);

 private:
  std::shared_ptr<const AudioClip> clip_;
  float time_ = 0;
  float volume_ = 1;
  bool muted_ = false;
  bool loops_ = false;
};

}  // namespace engine
