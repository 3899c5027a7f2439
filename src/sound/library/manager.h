#pragma once

#include <string_view>

#include "engine/prelude.h"

namespace Norvet::Sound {

// The object under which all of the library lives. It is made on first need and ends with its scene, taking the
// players, the cached clips and the Status with it.
class Manager : public Component {
 public:
  static Ref<Manager> Instance();
  static bool Exists() { return static_cast<bool>(instance); }
  static SceneObject& GetManagerObj() { return Instance()->Object(); }

  // Whether the device's own music player is playing, which silences the game's music.
  bool IsOnTimePlaying() const { return isOnTimePlaying_; }
  void CallbackMusicPlayerOnTimeStat(std::string_view stat) { isOnTimePlaying_ = stat == "Playing"; }

 private:
  void OnDestroy() override;

  static inline Ref<Manager> instance;
  bool isOnTimePlaying_ = false;
};

// What holds for every player. They follow a change at their next update.
namespace Status {

// A volume outside 0 to 1 is ignored.
float BaseVolumeBGM();
float BaseVolumeSE();
void SetBaseVolumeBGM(float volume);
void SetBaseVolumeSE(float volume);

bool& IsMuteBGM();
bool& IsMuteSE();

bool IsPause();
void SetPause(bool paused);

void ClearStatus();

}  // namespace Status
}  // namespace Norvet::Sound
