/*
 * Plays the shell's music and effects by name or number, and keeps the mute setting in the
 * preferences. A music name picks one of the clips that SoundBGM holds, and "0" stops the music.
 * An effect name passes through a table of aliases, then the asset bundle list, and ends in
 * VEXASound.
 */
#include "sound/shell_sounds.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/runtime.h"
#include "engine/text/numbers.h"
#include "foundation/assets/asset_bundle_master.h"
#include "foundation/core/preference_keys.h"
#include "platform/preferences.h"
#include "sound/vexa_sound.h"

namespace {

constexpr std::string_view kStopMusic = "0";
constexpr std::string_view kButtonEffect = "1";

// One effect and the other names it answers to. Unused alias slots are empty, which AssetOf has to
// allow for.
struct Effect {
  std::string_view asset;
  std::array<std::string_view, 5> aliases;
};

// An alias number need not match the one in the asset name: "27" stands for
// se_90_smith_fire_down_m, and "se_19_suck" for se_18_suck.
constexpr Effect kEffects[] = {
    {"se_01_tap_simple_v2", {"1", "tap_simple_v2"}},
    {"se_02_tap_hard", {"2", "tap_hard"}},
    {"se_03_attack_simple", {"3", "attack_simple"}},
    {"se_04_attack_slash", {"4", "attack_slash"}},
    {"se_05_attack_strike", {"5", "attack_strike"}},
    {"se_06_attack_spear", {"6", "attack_spear"}},
    {"se_07_critical", {"7", "critical"}},
    {"se_08_lvup", {"8", "lvup"}},
    {"se_09_lvup_gauge", {"9", "lvup_gauge"}},
    {"se_10_miss", {"10", "miss"}},
    {"se_11_smith_fire_down_l", {"11", "smith_fire_down_l"}},
    {"se_12_fever", {"12", "fever", "se_14_fever"}},
    {"se_13_rumble", {"13", "rumble", "se_14_rumble"}},
    {"se_14_smith_fire_up", {"14", "smith_fire_up"}},
    {"se_15_thunder", {"15", "thunder"}},
    {"se_16_cutin", {"16", "cutin"}},
    {"se_17_sphit", {"17", "sphit"}},
    {"se_18_suck", {"18", "suck", "se_19_suck"}},
    {"se_19_suck_miss", {"19", "suck_miss"}},
    {"se_20_super_skill", {"20", "super_skill"}},
    {"se_21_daiseikou_down", {"21", "se_10_daiseikou_down"}},
    {"se_22_daiseikou_up", {"22", "se_10_daiseikou_up"}},
    {"se_23_seikou_down", {"23", "seikou_down", "se_10_seikou_down"}},
    {"se_24_seikou_up", {"24", "seikou_up", "se_10_seikou_up"}},
    {"se_25_item", {"25", "item", "se_15_item"}},
    {"se_26_mozi", {"26", "mozi", "se_15_mozi"}},
    {"se_90_smith_fire_down_m", {"27", "se_27", "smith_fire_down_m", "se_12_smith_fire_down_m"}},
    {"se_91_smith_fire_down_s",
     {"28", "se_28", "smith_fire_down_s", "se_13_smith_fire_down_s", "se_90_smith_fire_down_s"}},
    {"se_31_jingle_01_win", {"31", "jingle_01_win"}},
    {"se_32_jingle_02_lose", {"32", "jingle_02_lose"}},
    {"jingle_03_splash", {"33"}},
};

std::string_view AssetOf(std::string_view name) {
  const auto* effect =
      std::ranges::find_if(kEffects, [name](const Effect& row) { return std::ranges::count(row.aliases, name) > 0; });
  // An empty name would match the unused slots of the first row, so it is tested apart. A name
  // without a row comes back as it is, which lets asset names through.
  return name.empty() || effect == std::end(kEffects) ? name : effect->asset;
}

// The shell's tracks but the last are BGMNAmes of the same number.
bool NamesTrack(std::string_view name, int number) {
  // The bound keeps the last track, which is matched by its number alone, out of the cast to
  // BGMNAmes.
  return name == std::to_string(number) ||
         (number < SoundBGM::kTracks && name == ClipName(static_cast<BGMNAmes>(number)));
}

}  // namespace

bool Sound::GetMute() { return Prefs().GetInt(prefs::kMute) == 1; }

void Sound::SetMute(bool is_mute) {
  Prefs().SetInt(prefs::kMute, is_mute ? 1 : 0);
  DoMute(is_mute);
}

// Leaves the stored preference as it is; SetMute changes both.
void Sound::DoMute(bool is_mute) { VEXASound::Mute(is_mute); }

void SoundBGM::OnWake() { audioSource_ = Object().Get<AudioSource>(); }

void SoundBGM::OnStart() {
  Log::Info("SoundBGM: Start");
  InitMute();
  Log::Info("SoundBGM: Ready");
  // This only mutes. Turning the sound back on takes a call to MuteAudioSource.
  EveryFrame(this, [this] {
    if (GetMute()) audioSource_->SetMuted(true);
  });
}

void SoundBGM::MuteAudioSource() { audioSource_->SetMuted(GetMute()); }

void SoundBGM::Play(std::string_view audioName) {
  // A repeated name must not restart the track. "0" is remembered too, so "2", "0", "2" starts the
  // track twice, but "2", "2" only once.
  if (audioName == audioName_) return;
  audioName_ = audioName;
  Log::Info("AUDIO: clipname {}", audioName);
  isStop = audioName == kStopMusic;
  audioSource_->Stop();
  if (isStop) return;
  for (int number = 1; number <= kTracks; ++number) {
    if (NamesTrack(audioName, number)) audioSource_->SetClip(audioClips[number - 1]);
  }
  audioSource_->Play();
}

void SoundSE::OnStart() {
  Log::Info("SoundSE: Start");
  InitMute();
  Log::Info("SoundSE: Ready");
}

void SoundSE::PlayButtonSound() {
  // Play makes no mute test of its own, so the button sound is tested here.
  if (!GetMute()) Play(kButtonEffect);
}

void SoundSE::Play(std::string_view audioName) {
  Log::Info("Play SE: {}", audioName);
  ExecutePlay(AssetOf(audioName));
}

void SoundSE::ExecutePlay(std::string_view audioName) {
  using Response::AssetBundleMaster;
  if (AssetBundleMaster::GetAssetBundleByName(audioName)) return VEXASound::Play(audioName);
  // A number that is no alias, such as "29", gets here unchanged and is tried as a bundle id.
  const auto id = TryParseInt(audioName);
  const auto entry = id ? AssetBundleMaster::GetAssetBundleById(*id) : nullptr;
  // The type test keeps an id that belongs to another kind of asset from being played as an
  // effect.
  if (entry && entry->type == "se") VEXASound::Play(entry->asset);
}
