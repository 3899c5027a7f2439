#pragma once

#include "platform/audio.h"

namespace platform {

class OpenAlOutput;

// Sound through OpenAL, decoded by libsndfile. Without a sound card it stays silent.
class OpenAlAudio final : public Audio {
 public:
  OpenAlAudio();

  std::shared_ptr<const SoundBuffer> Decode(std::string_view bytes) override;
  std::unique_ptr<Voice> Play(std::shared_ptr<const SoundBuffer> sound, float fromSeconds, float gain) override;

 private:
  std::shared_ptr<OpenAlOutput> output_;  // None without a device. Shared with the buffers, which may outlive this.
};

}  // namespace platform
