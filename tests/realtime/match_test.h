#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "support/game_test.h"

// Scene "stage" on the headless platform, with the test speaking for the game and chat servers.
class MatchTest : public GameTest {
 public:
  static constexpr int kUser = 101;  // Group 1, at (0, 4).
  static constexpr int kAlly = 102;
  static constexpr int kEnemy = 201;  // Group 2, at (10, 4).
  static constexpr const char* kRoom = "room-of-pines";
  static constexpr const char* kSetPhrases = "/internal/group-battle/api-get-group-battle-free-messages";

  MatchTest();

  // From the page's command to both sockets accepted, and the chat's "join" answered.
  void Enter(bool answerJoin = true);
  // The server's answer to "roomStatus", with the tutorial's map.
  void AnswerRoomStatus(std::string_view statusCode = "room_waiting", int playerId = kUser);
  // A "startMatchmaking" that lists these three.
  void FillRoom(int secondsLeft = 40, std::string_view matchType = "personal");
  // "endMatchmaking", played until "startGame" has gone out.
  void EndMatchmaking();
  // From the game countdown to the first "startPhase", and that turn's input open.
  void BeginFirstTurn(std::string_view turn = "M");

  support::SocketPeer& GameServer() const { return phone.webSockets.Peer(":3000"); }
  support::SocketPeer& ChatServer() const { return phone.webSockets.Peer(":3001"); }
  void Emit(std::string_view event, const engine::Json& data) const;
  // What the game sent under that name, oldest first, and the text of the last one as it went on the wire.
  std::vector<engine::Json> Sent(std::string_view event) const;
  std::string LastSentText(std::string_view event) const;
  // Plays until the game has sent one more of that event, and gives the seconds that took.
  double SecondsUntilSent(std::string_view event, double limitSeconds = 10);

  static engine::Json Fighter(int id, int x, int y);
  static engine::Json Roster();
  static engine::Json Groups();
  static engine::Json Sync(int id, int x, int y, int hp = 1000);
};
