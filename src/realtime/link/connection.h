#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/rules/battle_link.h"
#include "engine/net/socket_io_client.h"
#include "foundation/records/battle_events.h"
#include "foundation/records/json_utility.h"

class ChatMenuPresenter;
class MatchingChatMenuPresenter;
class MenuManager;
class Player;
class SocketComponent;
class StageBuilder;
struct FailureLine;

// The realtime client of one match. It speaks to the game and chat sockets, and leads the matching room and the battle
// through what the server decides. docs/realtime.md has the order of events.
class Connection : public BattleLink {
 public:
  // Empty outside a match, the tutorial included.
  static Ref<Connection> Instance() { return BattleLink::Instance().As<Connection>(); }

  Ref<SocketComponent> game_socket;
  Ref<SocketComponent> chat_socket;
  Ref<SceneObject> connectionProblemIcon;
  Ref<SceneObject> errorPopUp;
  Ref<MatchingChatMenuPresenter> matchingChatMenuPresenter;
  Ref<ChatMenuPresenter> chatMenuPresenter;

  // At most two a second go out; of the taps in between, the latest.
  void EmitPreMove(int x, int y) override;
  void RequestReady();
  void RequestStartPhase() override;
  void RequestHubraTag();
  // A hook for debugging a server.
  void AddStatusEffectToAllies(const std::string& statusEffect);
  // At most one a second goes out, and the rest is dropped. A line shows only when the server sends it back.
  void SendChatMessage(const std::string& text, bool isPrivate) override;

 private:
  using Handler = void (Connection::*)(const SocketEvent&);

  // --- Life and the link itself (connection.cpp)

  void OnStart() override;
  void OnDestroy() override;
  void ListenToGame();
  void Listen(SocketComponent& socket, const std::string& name, Handler handler, const FailureLine& failure);
  void ConnectStart();
  void OnOpen(const SocketEvent& event);
  void OnError(const SocketEvent& event);
  // For the rest of the scene, whether the socket opens again or not.
  void OnClose();
  void ShowLostConnection();
  void Later(float seconds, std::function<void()> action);

  // Shows the pop-up, and is true, when the server reports a failure.
  bool CheckApiResultError(const NetworkData::ApiResult& result);
  // The event's record, or none when it reports a failure.
  template <class Record>
  Shared<Record> Accept(const SocketEvent& event) {
    const Shared<Record> record = JsonUtility::ParseNodeJS<Record>(event.data);
    return CheckApiResultError(*record) ? nullptr : record;
  }

  // --- What is sent on the game socket (connection_requests.cpp)

  void RequestRoomStatus();
  void RequestMatchmaking();
  void RequestJoin();
  void RequestStartGame();
  void RequestStartCountdown();
  void SendWaitingPreMove();
  void RequestMove();
  void RequestAction();
  Json TurnMessage() const;
  Json CellMessage(int x, int y) const;
  void EmitAndAwait(std::string_view name, const Json& message);

  // --- From the room to the result (connection_match.cpp)

  void OnRoomStatus(const SocketEvent& event);
  void OnStartMatchimaking(const SocketEvent& event);
  void OnReady(const SocketEvent& event);
  void OnEndMatchimaking(const SocketEvent& event);
  Sequence IEOnEndMatchimaking(Shared<NetworkData::EndMatchmakingEvent> match);
  void OnStartGameCountdown(const SocketEvent& event);
  void OnEndGameCountdown(const SocketEvent& event);
  Sequence StartTheFirstTurn();
  void OnEndGame(const SocketEvent& event);
  void OpenResult(const NetworkData::EndGameEvent& result);
  void OnHubraTag(const SocketEvent& event) { Accept<NetworkData::HubraTagEvent>(event); }
  void OnServerError(const SocketEvent& event) { Accept<NetworkData::ErrorEvent>(event); }
  void OnDisplayStatusChange(const SocketEvent& event);
  static Ref<SceneObject> ShowBanner(std::string_view name);

  // --- The turn cycle (connection_turns.cpp)

  void OnStartPhase(const SocketEvent& event);
  void OnCountdownStart(const SocketEvent& event);
  void countdownStart(const SocketEvent& event);
  void OpenInput(int seconds);
  void CloseInput();
  void OnPreMove(const SocketEvent& event);
  void OnCountdownEnd(const SocketEvent& event);
  void OnMove(const SocketEvent& event);
  void OnAction(const SocketEvent& event);
  void UpdateHeader(const Records<NetworkData::ActionGroup>& groups);

  // --- Chat (connection_chat.cpp)

  void ListenToChat();
  void ConnectChat();
  void ChatOpen(const SocketEvent& event);
  void ChatError() { chat_init = false; }
  void ChatClose(const SocketEvent& event);
  void RequestJoinChatRoom();
  void JoinChatRoom() { isChatOpen = true; }
  void OnChat(const SocketEvent& event);
  void DisplayChat(int playerId, const std::string& message, bool sentWhileMatching, int groupId);
  void ShowChatOnMatching(int playerId, const std::string& message, int groupId);
  void ShowChatInGame(int playerId, const std::string& message, int groupId);

  Ref<MenuManager> manager;
  Ref<StageBuilder> stageBuilder;
  Ref<Player> playerController;
  Ref<SceneObject> countBanner_;  // The start's count, while it runs.

  std::string room_id;
  bool init = false;     // The first "open" is still to come.
  bool isError = false;  // The game socket has closed; reopening does not mend that.
  bool offeredMyPage_ = false;
  bool showed_socket_error = false;

  bool matchmakingstarted = false;
  bool isMatching = false;
  int MatchEndTime = 0;

  int currentTurnNumber = 0;
  std::string currentTurn;
  std::string turn;  // The one whose input is open.
  std::optional<Position> nextPreMoveToSend;
  double nextPreMoveTime = 0;

  bool chat_init = false;   // The chat socket is open.
  bool isChatJoin = false;  // "join" has been sent,
  bool isChatOpen = false;  // and answered.
  double lastChatMessage = 0;
};
