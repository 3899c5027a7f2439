/*
 * Checks how an audio source keeps time and what it hands to the platform's audio. The fixture
 * gives a source on a fresh object a clip of one second, which is 30 steps. Tests compare the
 * source's own state with the voices that the headless phone recorded.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Sounding : public EngineTest {
 protected:
  Sounding() { source->SetClip(clip); }

  std::shared_ptr<const AudioClip> clip = std::make_shared<AudioClip>("drum", 1, "RIFF....WAVE");
  Ref<AudioSource> source = SceneObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(Sounding, AClipTakesItsLengthInRealTimeEvenMutedOrDamaged) {
  Time::SetScale(0);
  source->SetMuted(true);
  // The length comes from the clip's stated seconds and not from its bytes, so "junk" also lasts
  // 30 steps. Game time stands still here, which must not matter.
  for (const auto& played : {clip, std::make_shared<const AudioClip>("noise", 1, "junk")}) {
    source->SetClip(played);
    source->Play();
    EXPECT_EQ(phone.audio.Audible(), 0);
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->PlayTime(), 0);
  }
}

TEST_F(Sounding, PausingSeekingAndLoopingKeepThePlace) {
  source->SetLoop(true);
  source->Play();
  // 36 steps are 1.2 seconds, so the loop has wrapped to 0.2. The ten steps while paused add
  // nothing.
  Step(36);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(phone.audio.Audible(), 0);
  Step(10);
  source->Play();
  EXPECT_NEAR(phone.audio.played.back()->position, 0.2f, 1e-4);
  EXPECT_TRUE(phone.audio.played.back()->loop);

  source->SetPlayTime(0.9f);
  // 0.9 plus 0.2 wraps to 0.1. Turning looping off afterwards must neither end the clip nor move
  // the place.
  Step(6);
  source->SetLoop(false);
  EXPECT_NEAR(source->PlayTime(), 0.1f, 1e-4);
  EXPECT_TRUE(source->IsPlaying());
  source->Play();
  EXPECT_EQ(source->PlayTime(), 0);
  // Playing again starts over and replaces the running voice instead of adding a second one.
  EXPECT_EQ(phone.audio.Audible(), 1);
}

TEST_F(Sounding, OneShotsFollowTheVolumeAndHidingSilencesAll) {
  source->PlayOneShot(clip, 0.5f);
  source->SetVolume(0.5f);
  EXPECT_TRUE(source->IsPlaying());
  // The shot's 0.5 times the source's 0.5, although the volume was changed after the shot had
  // begun.
  EXPECT_EQ(phone.audio.played.back()->gain, 0.25f);
  source->Play();
  EXPECT_EQ(phone.audio.Audible(), 2);
  source->Object().SetActive(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(phone.audio.Audible(), 0);
}

}  // namespace
}  // namespace engine
