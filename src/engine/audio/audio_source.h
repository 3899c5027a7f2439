#pragma once

#include <cstdint>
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

  float PlayTime() const;
  void SetPlayTime(float seconds);
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  bool IsMuted() const { return muted_; }
  void SetMuted(bool muted);
  bool Loops() const { return loops_; }
  void SetLoop(bool loops);

 protected:
  void OnDisable() override { Stop(); }

 private:
  struct OneShot {
    std::unique_ptr<platform::Voice> voice;
    double endsAt = 0;
    float volumeScale = 1;
  };

  void OnUpdate() override;
  bool CanSound() const;
  bool IsClipSounding() const;
  double Elapsed() const;
  void StopClip();
  void CatchUp();
  float Gain() const { return muted_ ? 0 : volume_; }
  void ApplyGain();

  std::shared_ptr<const AudioClip> clip_;
  std::unique_ptr<platform::Voice> voice_;
  std::vector<OneShot> oneShots_;
  bool playing_ = false;
  float time_ = 0;  // Into the clip, when the real clock read `since_`.
  double since_ = 0;
  std::int64_t seekFrame_ = -1;
  float volume_ = 1;
  bool muted_ = false;
  bool loops_ = false;
};

}  // namespace engine
