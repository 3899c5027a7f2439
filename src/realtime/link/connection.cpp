/*
 * Starts and ends the realtime client of a match and ties the game socket's events to their
 * handlers. `OnStart` clears the shared turn state, registers the listeners, opens the sockets and
 * leaves three checks running on each frame. Events registered through `Listen` have their
 * handler's exceptions logged, so that one bad message does not stop the client. A closed game
 * socket only sets `isError`, and the frame check then brings up the message.
 */
#include "realtime/link/connection.h"

#include <nlohmann/json.hpp>

#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/rules/player.h"
#include "battle/rules/stage_builder.h"
#include "foundation/config/settings.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/game_utility.h"
#include "foundation/net/error_pop_up_controller.h"
#include "realtime/link/catch_all.h"
#include "realtime/link/socket_component.h"

namespace {

constexpr const char* kLostConnection = "通信エラーが発生しました。\nマイページに戻ります。";

}  // namespace

void Connection::OnStart() {
  using Norvet::Common::FadeManager;
  // Comes before the frame checks: a phase left at `EndGame` would make the first of them hide the
  // problem icon.
  Turns() = {};
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeIn);
  manager = MenuManager::Instance();
  // Set before connecting, because `OnOpen` does nothing without it.
  init = true;
  stageBuilder = StageBuilder::Instance();
  playerController = Player::Instance();

  // The listeners are in place before either socket connects, so that an early "open" finds its
  // handler.
  ListenToGame();
  ListenToChat();
  ConnectChat();
  ConnectStart();

  EveryFrame(this, [this] {
    if (Turns().clientPhase == GroupBattlePhase::EndGame) connectionProblemIcon->SetActive(false);
  });
  // Asked on each frame and not once, because the message may have to wait until another has been
  // closed.
  EveryFrame(this, [this] {
    if (isError) ShowLostConnection();
  });
  EveryFrame(this, [this] { SendWaitingPreMove(); });
}

void Connection::OnDestroy() {
  if (errorPopUp) errorPopUp->SetActive(false);
  game_socket->client.Close();
}

void Connection::ListenToGame() {
  Listen(*game_socket, "open", &Connection::OnOpen, {.prefix = "[InGame] OnOpen Event Exception: ", .separator = " "});
  game_socket->client.On("error", Guarded(this, [this](const SocketEvent& event) { OnError(event); }));
  game_socket->client.On("close", Guarded(this, [this](const SocketEvent&) { OnClose(); }));

  const auto on = [this](const std::string& name, Handler handler, std::string_view failure) {
    Listen(*game_socket, name, handler, {failure});
  };
  on("roomStatus", &Connection::OnRoomStatus, "[InGame] [Sequence] IEOnRoomStatus Event Exception: ");
  on("startMatchmaking", &Connection::OnStartMatchimaking, "[InGame] OnStartMatchmaking Event Exception: ");
  on("endMatchmaking", &Connection::OnEndMatchimaking, "[InGame] OnEndMatchmaking Event Exception: ");
  on("startGameCountdown", &Connection::OnStartGameCountdown, "[InGame] OnStartGameCountdown Event Exception: ");
  on("endGameCountdown", &Connection::OnEndGameCountdown, "[InGame] OnEndGameCountdown Event Exception: ");
  on("startPhase", &Connection::OnStartPhase, "[InGame] OnStartPhase Event Exception: ");
  on("startCountdown", &Connection::OnCountdownStart, "[InGame] OnCountdownStart Event Exception: ");
  on("endCountdown", &Connection::OnCountdownEnd, "[InGame] OnCountdownEnd Event Exception: ");
  on("preMove", &Connection::OnPreMove, "[InGame] OnPreMove Event Exception: ");
  on("move", &Connection::OnMove, "[InGame] OnMove Event Exception: ");
  on("action", &Connection::OnAction, "[InGame] OnAction Event Exception: ");
  on("ready", &Connection::OnReady, "[InGame] OnReady Event Exception: ");
  on("endGame", &Connection::OnEndGame, "[InGame] OnEndGame Event Exception: ");
  on("hubratag", &Connection::OnHubraTag, "[InGame] OnHubraTag Event Exception: ");
  on("serverError", &Connection::OnServerError, "[InGame] OnServerError Event Exception: ");
  on("displayStatusChange", &Connection::OnDisplayStatusChange, "[InGame] OnDisplayStatusChange Event Exception: ");
}

// The listener keeps a copy of `failure`, but that holds only views of its texts. They have to
// outlive the listener, as the string literals passed here do.
void Connection::Listen(SocketComponent& socket, const std::string& name, Handler handler, const FailureLine& failure) {
  socket.client.On(name, Guarded(this, [this, handler, failure](const SocketEvent& event) {
                     CatchAll(failure, [&] { (this->*handler)(event); });
                   }));
}

void Connection::ConnectStart() { game_socket->client.Connect(Settings::Instance()->GetSocketAddress()); }

void Connection::OnOpen(const SocketEvent&) {
  // Only the first "open" asks for the room's status. The flag falls after the request, so if that
  // throws, the next "open" tries again.
  if (!init) return;
  RequestRoomStatus();
  init = false;
}

void Connection::OnError(const SocketEvent& event) {
  // Only the first error can be logged, and one without data counts as the first.
  if (std::exchange(showed_socket_error, true) || event.data.is_null()) return;
  Log::Error("Socket error: {}", event.Text());
}

// Nothing that the player chooses can reach the server any more: the choice and the clocks stop under the message.
void Connection::OnClose() {
  // A second "close" finds the flag set and returns, so the input and the timer are stopped once.
  if (std::exchange(isError, true)) return;
  if (Turns().clientPhase == GroupBattlePhase::StartCountdown) CloseInput();
  manager->HeaderMenu->TimerStop();
}

// A message that is already up is left to be read and closed first, so that only this one leads away.
void Connection::ShowLostConnection() {
  ErrorPopUpController& popUp = *manager->errorPopUp;
  // Once the way to My Page has been offered, each further frame only shows the text again, so the
  // offer itself is made a single time.
  if (offeredMyPage_) return popUp.Show(kLostConnection);
  if (popUp.isError) return;
  popUp.ShowAndMyPage(kLostConnection);
  offeredMyPage_ = true;
}

void Connection::Later(float seconds, std::function<void()> action) {
  Run(GameUtility::DelayActionSec(std::move(action), seconds));
}

// The result is the reverse of `status`: true means that the server reported a failure. `Accept`
// then returns null, so a handler that uses the record has to test it first.
bool Connection::CheckApiResultError(const NetworkData::ApiResult& result) {
  if (result.status) return false;
  Log::Info("Api Result Error: {} {}", result.error, result.message);
  manager->errorPopUp->Show(fmt::format("{}: {}", result.error, result.message));
  return true;
}
