#pragma once

#include "support/folders.h"

namespace support {

// Has OpenAL's "wave" driver play into a file, in real time. OpenAL reads its settings once in a process, so the
// recorder must be there before the first sound device is opened.
class AudioRecorder {
 public:
  static constexpr float kSilence = 0.001f;

  AudioRecorder();

  // The loudest sample of what is played shortly from now, from 0 to 1.
  float Listen() const;

 private:
  TemporaryFolder folder_;
  std::filesystem::path recording_ = folder_.Path() / "out.wav";
};

}  // namespace support
