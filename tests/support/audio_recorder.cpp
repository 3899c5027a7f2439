/*
 * Has OpenAL write its output to a wave file through a settings file named in the environment,
 * then measures loudness by waiting for that file to grow and reading the newly added stretch.
 */
#include "support/audio_recorder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/files.h"

namespace support {

AudioRecorder::AudioRecorder() {
  const auto settings = folder_.Path() / "alsoft.conf";
  // The sample type has to stay int16, because Listen reads the recording as 16-bit samples and
  // scales them by 32768.
  platform::WriteFileAtomically(settings,
                                fmt::format("[general]\nsample-type=int16\n[wave]\nfile={}\n", recording_.string()));
  setenv("ALSOFT_CONF", settings.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
}

float AudioRecorder::Listen() const {
  using namespace std::chrono_literals;
  constexpr std::size_t kSettling = 32'768;
  constexpr std::size_t kStretch = 16'384;
  if (!std::filesystem::exists(recording_)) throw std::runtime_error("Recording needs a process of its own: use CTest");
  // Sizes are in bytes and a sample takes two, so an odd size is rounded down to stay on a sample
  // boundary: 10,001 gives 10,000 + 32,768 = 42,768.
  const std::size_t from = std::filesystem::file_size(recording_) / 2 * 2 + kSettling;
  while (std::filesystem::file_size(recording_) < from + kStretch) std::this_thread::sleep_for(5ms);
  std::vector<std::int16_t> samples(kStretch / 2);
  std::memcpy(samples.data(), platform::ReadFile(recording_).value().data() + from, kStretch);
  return static_cast<float>(std::ranges::max(samples)) / 32768;
}

}  // namespace support
