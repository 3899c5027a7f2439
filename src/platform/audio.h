#pragma once

#include <memory>
#include <string_view>

namespace platform {

// Decoded sound, ready to be played.
class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
};

// One sound being played. Dropping it stops it. The engine keeps the time; a voice only makes it heard.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void SetGain(float gain) = 0;
  virtual void SetLoop(bool loop) = 0;
  virtual void SetPaused(bool paused) = 0;
  virtual void Seek(float seconds) = 0;
};

// The loudspeaker. Without a device everything works and nothing is heard.
class Audio {
 public:
  virtual ~Audio() = default;

  // None when the bytes are no sound file.
  virtual std::shared_ptr<const SoundBuffer> Decode(std::string_view bytes) = 0;
  virtual std::unique_ptr<Voice> Play(std::shared_ptr<const SoundBuffer> sound, float fromSeconds, float gain) = 0;
};

}  // namespace platform
