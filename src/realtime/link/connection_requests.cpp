/*
 * Builds the client's messages to the game server and emits them on the game socket. The steps of
 * a match run inside CatchAll, each with its own log prefix, and those that hold the game up until
 * the server answers go through EmitAndAwait. Turn messages read currentTurn and
 * currentTurnNumber, so these must be up to date before a request is made. Pre-moves are the
 * exception: EmitPreMove only stores a cell, and SendWaitingPreMove sends it when enough time has
 * passed.
 */
#include <nlohmann/json.hpp>

#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/stage_ui.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "engine/assets/resources.h"
#include "engine/text/strings.h"
#include "engine/text/utf16.h"
#include "realtime/link/catch_all.h"
#include "realtime/link/connection.h"
#include "realtime/link/socket_component.h"

namespace {

constexpr double kSecondsBetweenPreMoves = 0.5;
constexpr std::string_view kWaitAction = "W";
constexpr std::string_view kItemAction = "I";

Json PlayerMessage() { return {{"playerId", Player::PlayerId()}}; }

// Until the server names one: "A" is 1, "B" is 2, and a digit is below zero.
int ProvisionalPlayerId(std::string_view deviceId) {
  if (deviceId.empty()) throw Failure("The device id is empty");
  // Only the first character counts, in upper case: "b7" gives 66 - 64 = 2, and "7b" gives 55 - 64
  // = -9.
  return ToUtf16(ToUpper(deviceId)).front() - (u'A' - 1);
}

}  // namespace

Json Connection::TurnMessage() const {
  return {{"playerId", Player::PlayerId()}, {"turnNumber", currentTurnNumber}, {"turn", currentTurn}};
}

Json Connection::CellMessage(int x, int y) const {
  return {
      {"playerId", Player::PlayerId()}, {"x", x}, {"y", y}, {"turnNumber", currentTurnNumber}, {"turn", currentTurn}};
}

// The header's antenna shows until the server's next step.
void Connection::EmitAndAwait(std::string_view name, const Json& message) {
  // Emitted first, so that the antenna does not appear for a message whose send threw.
  game_socket->client.Emit(name, message);
  manager->HeaderMenu->ShowAntannae();
}

void Connection::RequestRoomStatus() {
  CatchAll({"[InGame] RequestRoomStatus Exception: "}, [this] {
    room_id = Player::RoomHashKey();
    // An empty device id throws here, before the emit, so no roomStatus goes out. OnRoomStatus
    // replaces this number once the server sends an id other than 0.
    Player::PlayerId() = ProvisionalPlayerId(Player::DeviceId());
    game_socket->client.Emit("roomStatus", {{"matchIdDigest", room_id}, {"deviceId", Player::DeviceId()}});
  });
}

void Connection::RequestMatchmaking() {
  CatchAll({"[InGame] RequestMatchmaking Exception: "},
           [this] { game_socket->client.Emit("matchmaking", PlayerMessage()); });
}

void Connection::RequestJoin() {
  CatchAll({"[InGame] RequestJoin Event Exception: "}, [this] {
    Log::Error("ジョイン");
    game_socket->client.Emit("join", Json::object());
  });
}

void Connection::RequestReady() {
  CatchAll({"[InGame] ReadyReady Exception: "}, [this] { game_socket->client.Emit("ready", PlayerMessage()); });
}

void Connection::RequestStartGame() {
  CatchAll({"[InGame] RequestStartGame Event Exception: "}, [this] { EmitAndAwait("startGame", PlayerMessage()); });
}

void Connection::RequestStartPhase() {
  CatchAll({"[InGame] RequestStartPhase Event Exception: "}, [this] { EmitAndAwait("startPhase", TurnMessage()); });
  Resources::UnloadUnused();
}

void Connection::RequestStartCountdown() {
  CatchAll({"[InGame] RequestStartCountdown Event Exception: "},
           [this] { EmitAndAwait("startCountdown", TurnMessage()); });
}

// Holds one cell, and a newer one overwrites it: of three cells chosen within the same half
// second, only the last is sent.
void Connection::EmitPreMove(int x, int y) { nextPreMoveToSend = Position{x, y}; }

void Connection::SendWaitingPreMove() {
  if (!nextPreMoveToSend || Time::Now() <= nextPreMoveTime) return;
  game_socket->client.Emit("preMove", CellMessage(nextPreMoveToSend->x, nextPreMoveToSend->y));
  // Cleared only after the emit, so a cell whose send throws stays waiting.
  nextPreMoveToSend.reset();
  nextPreMoveTime = Time::Now() + kSecondsBetweenPreMoves;
}

void Connection::RequestMove() {
  CatchAll({"[InGame] RequestMove Event Exception: "}, [this] {
    // A pre-move still waiting would otherwise go out after the final move.
    nextPreMoveToSend.reset();
    const Panel& cell = *StageUI::Instance()->selectedPanel;
    EmitAndAwait("move", CellMessage(cell.x, cell.y));
  });
}

void Connection::RequestAction() {
  CatchAll({"[InGame] RequestAction Event Exception: "}, [this] {
    // Death overrides a choice already made, which also keeps the item id below out of a dead
    // player's message.
    if (actionType.empty() || playerController->UserIsDead()) actionType = kWaitAction;
    Json message = TurnMessage();
    // Without a UserPlayer the message still goes out, but carries the turn alone.
    if (playerController->UserPlayer) {
      message["action"] = actionType;
      message["selectArrow"] = Player::SelectArrowNum();
    }
    if (actionType == kItemAction) message["itemId"] = item_id;
    EmitAndAwait("action", message);
    // Forgets the choice, so that the next action turn does not repeat it; left empty, it is sent
    // as kWaitAction.
    actionType.clear();
  });
}

void Connection::RequestHubraTag() {
  CatchAll({"[InGame] RequestHubraTag Exception: "}, [this] {
    Log::Info("CONNECTION RequestHubraTag");
    const Json message = PlayerMessage();
    game_socket->client.Emit("hubratag", message);
    Log::Info("[Emit] hubratag{}", JsonUtility::Print(message));
  });
}

void Connection::AddStatusEffectToAllies(const std::string& statusEffect) {
  // Unlike in TurnMessage, "turn" is the number here and "phase" is the kind of turn.
  game_socket->client.Emit("debugStatusEffect", {{"turn", currentTurnNumber},
                                                 {"phase", currentTurn},
                                                 {"userGroupId", playerController->UserPlayer->GroupId},
                                                 {"statusEffectType", statusEffect}});
}
