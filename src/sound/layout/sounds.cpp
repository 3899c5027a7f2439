/*
 * Adds the sound players to a scene as named child objects, and fills in the sources and clips of
 * the music and title players. Music sources loop at a volume of their own, while effect sources
 * keep their defaults.
 */
#include "sound/layout/sounds.h"

#include "engine/assets/resources.h"
#include "sound/sound_names.h"

namespace {

constexpr float kMusicVolume = 0.4f;

Ref<AudioSource> AddMusicSource(SceneObject& object) {
  const auto source = object.Add<AudioSource>();
  source->SetLoop(true);
  source->SetVolume(kMusicVolume);
  return source;
}

}  // namespace

Ref<SoundBGM> BuildSoundBGM(SceneObject& scene) {
  auto& object = scene.AddChild("SoundBGM");
  // Comes before the SoundBGM, which looks for the source on its own object when it wakes.
  AddMusicSource(object);
  const auto music = object.Add<SoundBGM>();
  // Tracks count from 1 and slots from 0, so number 1 fills slot 0. The loop stops short of
  // kTracks because the last slot is filled by a literal name below.
  for (int number = 1; number < SoundBGM::kTracks; ++number) {
    music->audioClips[number - 1] = Resources::FindClip(fmt::format("BGM/{}", ClipName(static_cast<BGMNAmes>(number))));
  }
  music->audioClips.back() = Resources::FindClip("BGM/bgm_09");
  return music;
}

Ref<SoundSE> BuildSoundSE(SceneObject& scene) { return scene.AddChild("SoundSE").Add<SoundSE>(); }

Ref<StartSoundController> BuildTitleSounds(SceneObject& scene) {
  auto& object = scene.AddChild("Sounds");
  const auto sounds = object.Add<StartSoundController>();
  sounds->bgm = AddMusicSource(object.AddChild("BGM"));
  sounds->bgm->SetClip(Resources::FindClip("BGM/title"));
  sounds->startSE = object.AddChild("StartSE").Add<AudioSource>();
  sounds->startSE->SetClip(Resources::FindClip("Sounds/title_start"));
  sounds->buttonSE = object.AddChild("ButtonSE").Add<AudioSource>();
  sounds->buttonSE->SetClip(Resources::FindClip("Sounds/button"));
  return sounds;
}
