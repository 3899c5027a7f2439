#pragma once

#include <string>

#include "foundation/records/participants.h"
#include "foundation/records/turn_results.h"

// One record for each event of the game socket.
namespace NetworkData {

// The envelope of an event.
struct ApiResult {
  bool status = false;  // When false, only `error` and `message` count.
  int error = 0;
  std::string message;
};

// "roomStatus"
struct RoomStatusEvent : ApiResult {
  int matchSecondsLeft = 0;
  std::string statusCode;  // "room_waiting" or "ingame_playing".
  int playerId = 0;        // The user's own participant id.
  Shared<Master::Map> map;
};

// "startMatchmaking"
struct StartMatchmakingEvent : ApiResult {
  int matchSecondsLeft = 0;
  std::string matchTypeCode;  // "personal" and "in_team_personal" can start with one team empty.
  Records<InitPlayer> initPlayers;
  Records<InitGroup> initGroups;
  int mapId = 0;
};

// "endMatchmaking"
struct EndMatchmakingEvent : ApiResult {
  Records<InitPlayer> initPlayers;
  Records<InitGroup> initGroups;
  int mapId = 0;
};

// "startGameCountdown" and "endGameCountdown"
struct EndGameCountdownEvent : ApiResult {
  int gameSecondsLeft = 0;
};

// "startPhase"
struct StartPhaseEvent : ApiResult {
  int turnNumber = 0;
  std::string turn;  // "M" for a move turn, "A" for an action turn.
  Records<SyncPlayer> syncPlayers;
  Records<SyncGroup> syncGroups;
  Records<ActionGroup> actionGroups;
  Records<AttackableGates> attackableGates;  // Hits that land as the turn starts.
};

// "startCountdown"
struct StartCountdownEvent : ApiResult {
  std::string turn;  // Empty keeps the current turn.
  int turnNumber = 0;
  int seconds = 0;
  Records<ActionGroup> actionGroups;
};

// "endCountdown"
struct EndCountdownEvent : ApiResult {
  std::string turn;
  int turnNumber = 0;
  Records<ActionGroup> actionGroups;
};

// "preMove": the cell that a participant has chosen.
struct PreMoveEvent : ApiResult {
  int playerId = 0;
  int x = 0;
  int y = 0;
};

// "move"
struct MoveEvent : ApiResult {
  int turnNumber = 0;
  std::string turn;
  Records<MovePlayer> movePlayers;
  Records<ActionGroup> actionGroups;
};

// "action"
struct ActionEvent : ApiResult {
  int turnNumber = 0;
  std::string turn;
  Records<ActionPlayer> actionPlayers;
  Records<ActionGroup> actionGroups;
};

// "ready"
struct ReadyEvent : ApiResult {
  int playerId = 0;
  bool isReady = false;
};

// "endGame"
struct EndGameEvent : ApiResult {
  int winnerId = 0;         // A team id.
  std::string redirectUri;  // The page to open back in the shell.
};

// One tag of a post to the recording service.
struct Tag {
  std::string key;
  std::string value;
  int isPublic = 0;
};

// "hubratag"
struct HubraTagEvent : ApiResult {
  std::string postTitle;
  std::string postDescription;
  std::string playerName;
  Records<Tag> tags;
};

// "serverError"
struct ErrorEvent : ApiResult {};

// "displayStatusChange", which comes without the envelope.
struct StatusChange {
  Array<std::string> statusChangeLogs;
};

// The protocol also defines these three, which no handler reads.
struct StartGameCountdownEvent : ApiResult {
  int gameSecondsLeft = 0;
};

struct CurrentPhaseEvent : ApiResult {
  int turnNumber = 0;
  std::string turn;
};

struct WaitEvent : ApiResult {
  int mapId = 0;
  Records<InitPlayer> initPlayers;
  Records<InitGroup> initGroups;
};

}  // namespace NetworkData

namespace NetworkDataOld {

// The chat socket's "sendMessage".
struct ChatSendMessage {
  int playerId = 0;
  int groupId = 0;
  std::string message;
  std::string roomId;
  bool free = false;  // Sent from the matching room.
};

// One part of a skeleton avatar.
struct AvatarPart {
  int position_id = 0;
  std::string sub_position_id;
  std::string image;
};

}  // namespace NetworkDataOld
