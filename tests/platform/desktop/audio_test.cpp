/*
 * Plays a generated tone through the real OpenAL output and listens to what comes out. The first
 * test compares each loudness with the level heard at full gain, so its steps build on one another
 * and must keep their order.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/desktop/openal_audio.h"
#include "support/audio_recorder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Half a second of a loud square wave, as a Sun audio file: the format with the simplest header.
std::string Tone() {
  using namespace std::string_literals;
  std::string file = ".snd\0\0\0\x18\xff\xff\xff\xff\0\0\0\x03\0\0\x1f\x40\0\0\0\x01"s;  // 16 bits, 8000 Hz, mono.
  // The sign flips every 10 samples, so a period is 20 samples or 400 Hz, and 4000 samples last
  // half a second.
  for (int i = 0; i < 4000; ++i) file += i / 10 % 2 ? "\x40\0"s : "\xc0\0"s;
  return file;
}

class RecordedAudio : public testing::Test, public support::AudioRecorder {};

TEST_F(RecordedAudio, AVoiceIsHeardAsItIsSet) {
  OpenAlAudio audio;
  auto voice = audio.Play(audio.Decode(Tone()), 0, 1);
  voice->SetLoop(true);
  const float full = Listen();
  EXPECT_GT(full, 0.1f);
  voice->SetGain(0.5f);
  EXPECT_NEAR(Listen(), full / 2, full / 10);
  voice->SetPaused(true);
  EXPECT_LT(Listen(), kSilence);
  voice->SetPaused(false);
  // As long as the whole tone, so a voice that did not loop would be silent by now.
  std::this_thread::sleep_for(500ms);
  EXPECT_GT(Listen(), full / 4) << "It did not loop";
  voice.reset();
  EXPECT_LT(Listen(), kSilence);
}

TEST(OpenAlAudio, WithoutADeviceItStillTellsSoundsFromOtherBytes) {
  setenv("ALSOFT_DRIVERS", "absent", 1);
  OpenAlAudio audio;
  EXPECT_FALSE(audio.Decode(""));
  EXPECT_FALSE(audio.Decode(Tone().substr(0, 10)));
  const auto sound = audio.Decode(Tone());
  EXPECT_TRUE(sound);
  EXPECT_TRUE(audio.Play(sound, 0, 1));
}

}  // namespace
}  // namespace platform
