/*
 * Plays effects, music and repetitions through the sound library and the shell's own sound
 * classes, and checks them against the audio sources the simulated phone records. Started counts
 * what has begun to play over the whole test, while Audible tells how many sources sound at the
 * moment. The cache, pause and volume are reached through static calls, so they are shared by all
 * players until a scene load resets the library. Times are given in simulated seconds, which pass
 * only when a test steps.
 */
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "sound/layout/sounds.h"
#include "sound/library/audio_clip_cache.h"
#include "sound/library/bgm_manager.h"
#include "sound/library/manager.h"
#include "sound/library/one_shot_play.h"
#include "sound/vexa_sound.h"
#include "support/bundles.h"
#include "support/engine_test.h"

namespace {

using namespace Norvet::Sound;

class Sounds : public EngineTest {
 protected:
  Sounds() { support::InstallBundles(); }

  int Started() const { return static_cast<int>(phone.audio.played.size()); }
  // Looks at the source started last, so something must have been played before.
  float Gain() const { return phone.audio.played.back()->gain; }
};

TEST_F(Sounds, EveryEffectIsHeardAndEndsAndTheCacheKeepsTheTenUsedLast) {
  // No frame passes within the loop, so none of the effects has ended when the audible ones are
  // counted.
  for (int value = 0; value <= static_cast<int>(SENames::se_50_effect_ice); ++value)
    VEXASound::Play(static_cast<SENames>(value));
  EXPECT_EQ(phone.audio.Audible(), 72);
  ASSERT_EQ(AudioClipCache::GetList().size(), 10u);
  EXPECT_EQ(AudioClipCache::GetList().front().name, "/se_23_seikou_down");
  // Playing the front entry again renews it, so it is no longer the one used longest ago and the
  // next to be dropped. That is why se_25_item stands first after ninja.
  VEXASound::Play(SENames::se_23_seikou_down);
  VEXASound::Play(SENames::ninja);
  EXPECT_EQ(AudioClipCache::GetList().front().name, "/se_25_item");
  // Players remove themselves from the common root object once their sound is over.
  StepUntil([] { return EasyPlay::GetRootObj()->ChildCount() == 0; });
}

TEST_F(Sounds, OnlyAOneMutesAndAnUnlistedEffectIsSilent) {
  // Played before the mute is set, so its silence comes from the name not being listed.
  VEXASound::Play("button", "Sounds/");
  Prefs().SetInt("MUTE", 1);
  VEXASound::Play(SENames::ninja);
  VEXASound::PlayBGM(BGMNAmes::bgm_04, 0, 0);
  EXPECT_EQ(Started(), 0);
  // Any test for non-zero would fail here: 2 leaves the sound on.
  Prefs().SetInt("MUTE", 2);
  VEXASound::Play(SENames::ninja);
  EXPECT_EQ(Started(), 1);
}

TEST_F(Sounds, ThereIsOneTrackAtATimeAndAMissingOneDoesNotBlockTheNext) {
  VEXASound::PlayBGM("BGM/", "absent", 0, 0);
  Step(3);
  VEXASound::PlayBGM(BGMNAmes::bgm_04, 1, 2);
  StepSeconds(2.5);
  EXPECT_FLOAT_EQ(Gain(), 0.25f);
  // After 2.5 seconds the track has played for about 1.5, so its start was held back by about one.
  EXPECT_NEAR(FindComponent<EasyPlay>()->GetNowTime(), 1.5f, 0.15f);

  VEXASound::StopBGM(2);
  StepSeconds(1);
  // Halfway through a fade of two seconds the gain has halved, from 0.25 to 0.125.
  EXPECT_NEAR(Gain(), 0.125f, 0.01f);
  // Asked for during the fade, this track does not take over: 2.2 seconds after StopBGM nothing
  // sounds. The same call made after the fade starts at once.
  VEXASound::PlayBGM(BGMNAmes::bgm_05, 0, 0);
  StepSeconds(1.2);
  EXPECT_EQ(phone.audio.Audible(), 0);
  VEXASound::PlayBGM(BGMNAmes::bgm_05, 0, 0);
  EXPECT_EQ(phone.audio.Audible(), 1);
}

TEST_F(Sounds, AnEffectFoundNowhereIsLoggedAndItsPlayerGoesAndASecondPlayIsRefused) {
  log.ExpectError("ERROR:AudioClipCache:Regist:Not found data. path=Sounds name=absent");
  const auto silent = EasyPlay::CreateAndPlay("Sounds", "absent");
  log.ExpectError("ERROR:EasyPlay already play. path=Sounds name=title_start");
  const auto player = EasyPlay::CreateAndPlay("Sounds", "button");
  // A player serves one sound only. The second Play returns 0 and leaves the first clip in place
  // and playing.
  EXPECT_EQ(player->Play("Sounds", "title_start", {}), 0);
  Step();
  EXPECT_FALSE(silent);
  EXPECT_TRUE(player && player->IsPlay());
  EXPECT_EQ(player->audioSrcObj()->Clip(), Resources::FindClip("Sounds/button"));
}

TEST_F(Sounds, ARepetitionEndsWhenItsCountIsCleared) {
  const auto repetition = Manager::Instance()->Run(VEXASound::PlayRepeating(SENames::se_47_count_down, 5, 1, 0.4f));
  StepSeconds(2);
  // The count is shared static state, so clearing it reaches the repetition that is already
  // running.
  VEXASound::repeatCount() = 0;
  StepSeconds(0.6);
  EXPECT_FALSE(repetition.IsRunning());
  EXPECT_EQ(Started(), 2);
}

TEST_F(Sounds, APausedPlayerWaitsAndASceneLoadResetsTheLibrary) {
  const auto player = EasyPlay::CreateAndPlay("Sounds", "title_start");
  Status::SetBaseVolumeSE(0.5f);
  // A volume above 1 is ignored, not clamped: the gain stays at 0.5.
  Status::SetBaseVolumeSE(1.5f);
  Step(2);
  EXPECT_FLOAT_EQ(Gain(), 0.5f);
  Status::SetPause(true);
  // The player is still there after five seconds because the pause holds it; the scene load then
  // removes it, paused or not.
  StepSeconds(5);
  ASSERT_TRUE(player);

  Scenes().Register("Next", [](SceneObject&) {});
  Scenes().Load("Next");
  Step();
  EXPECT_FALSE(player);
  EXPECT_FALSE(Status::IsPause());
  EXPECT_THAT(AudioClipCache::GetList(), testing::IsEmpty());
}

TEST_F(Sounds, AQueuedTrackFollowsTheFadeAndAOneShotIsNotDoubled) {
  const auto music = BGMManager::Instance();
  for (int i = 0; i < 2; ++i) music->PlayBGM("BGM", "bgm_04", true, 2);
  StepSeconds(1);
  music->SetNextBgmName("BGM", "bgm_05", 1);
  music->StartFadeOut(2);
  StepSeconds(0.7);
  // Two starts in all: the repeated request for bgm_04 adds none, the queued bgm_05 adds one.
  EXPECT_EQ(Started(), 2);
  EXPECT_TRUE(FindObject("SndEzBGMPly:bgm_05 Loop"));
  EXPECT_TRUE(music->IsPlay());

  for (int i = 0; i < 3; ++i) {
    OneShotPlay::Instance()->Play("Sounds", "button", true, 0.5f, 1);
    StepSeconds(0.3);
  }
  // Three calls 0.3 seconds apart bring the total from 2 to 4, so one of them was dropped as a
  // double.
  EXPECT_EQ(Started(), 4);
}

TEST_F(Sounds, PagesNameEffectsByAliasNameOrId) {
  // Each pair is the name a page sends and the clip it must lead to. The two may differ even for a
  // full name: se_90_smith_fire_down_s plays se_91_smith_fire_down_s.
  const std::pair<const char*, const char*> cases[] = {{"33", "jingle_03_splash"},
                                                       {"se_90_smith_fire_down_s", "se_91_smith_fire_down_s"},
                                                       {"bushi", "bushi"},
                                                       {"40033", "ninja"}};
  for (const auto& [name, asset] : cases) {
    SoundSE::Play(name);
    EXPECT_TRUE(FindObject(std::string("SndEzPly:") + asset)) << name;
  }
  for (const auto* silent : {"29", "", "title_001x"}) SoundSE::Play(silent);
  // One start for each of the four cases; the three silent names add nothing.
  EXPECT_EQ(Started(), 4);
}

TEST_F(Sounds, TheShellsMusicRestartsOnlyForAnotherNameAndFollowsTheMute) {
  const auto music = Template<SoundBGM>(BuildSoundBGM).Instantiate();
  for (const auto& clip : music->audioClips) EXPECT_TRUE(clip);
  for (const auto* name : {"2", "2", "0", "2", "bgm_002_battle_prepro"}) music->Play(name);
  // Five requests make three starts; the "2" that directly follows another "2" is one that does
  // not restart the music.
  EXPECT_EQ(Started(), 3);
  EXPECT_EQ(music->Object().Get<AudioSource>()->Clip(), Resources::FindClip("BGM/bgm_002_battle_prepro"));

  for (const bool mute : {true, false}) {
    ::Sound::SetMute(mute);
    Step(2);
    // Lifting the mute does not bring the music back by itself. MuteAudioSource has to be called
    // to apply the present setting to the source, and here that makes it audible.
    EXPECT_EQ(phone.audio.Audible(), 0);
  }
  music->MuteAudioSource();
  EXPECT_EQ(phone.audio.Audible(), 1);
}

}  // namespace
