#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "foundation/records/absent.h"

namespace Master {
struct Map;
}

// The tutorial's fake server. From the one reply of the tutorial request it writes every message that the battle socket
// would otherwise send, as JSON values of the same shapes. What it reads lasts the run, and each Init replaces it.
class TutorialStarter {
 public:
  static constexpr int kPlayerId = 11;  // The user, always in group 1.
  static constexpr int kPlayerGroupId = 1;
  static constexpr int kGuideId = 21;  // The guide, always in group 2.
  static constexpr int kGuideGroupId = 2;

  // False, with nothing kept, for a reply that the tutorial cannot be built from: no JSON object, no job, or a map
  // that is no map.
  static bool Init(std::string_view replyText);

  static const engine::Json& apiResult();
  // The matchmaking end: both participants and both groups.
  static const engine::Json& initTutorialPlayers();
  static const std::string& username();
  static int level();
  static const std::string& avatarURL();
  static const std::string& thumURL();
  static const std::string& cardURL();
  static const std::string& avatarFreeURL();  // The second look, ready to be fetched.
  static Shared<Master::Map> map();

  // The user alone in the room, wearing `newAvatarURL`.
  static engine::Json StartMatchmakingInfo(const std::string& newAvatarURL);
  // Both positions after the first move, and the guide's reborn count.
  static engine::Json SyncPlayers(int turnNumber);
  // The echo of a tap on a cell.
  static engine::Json PreMoveInfo(int x, int y);
  // The user's move to the cell, and the guide's answer to it.
  static engine::Json MoveInfo(int x, int y);
};
