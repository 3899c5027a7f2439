/*
 * Puts the room's hash and the device id into Player, where the connection reads them, and only
 * then loads the stage scene.
 */
#include "realtime/link/enter_room.h"

#include "battle/rules/player.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "foundation/core/scene_names.h"
#include "foundation/net/auth.h"
#include "platform/preferences.h"

void EnterRoom(const std::string& hash) {
  Player::RoomHashKey() = hash;
  Player::DeviceId() = Auth::Instance()->GetDeviceId();
  Prefs().SetString("roomHashKey", hash);
  Prefs().SetString("isComingFromWeb", "true");
  Scenes().Load(scenes::kStage);
}
