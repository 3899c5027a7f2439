/*
 * Takes the client through a turn, driven by the server's events. OnStartPhase syncs the players,
 * plays the banner and after a delay requests the countdown; countdownStart opens the input;
 * OnCountdownEnd closes it and sends the move or the action; OnMove and OnAction play the results.
 * The handlers share currentTurn, currentTurnNumber and the Turns() record, and the order in which
 * they write them matters, because UpdateHeader and the requests read the current values. The
 * input works from turn instead, which is set when the countdown starts.
 */
#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/presentation/ui_count_down.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "realtime/link/catch_all.h"
#include "realtime/link/connection.h"
#include "sound/vexa_sound.h"

using namespace NetworkData;

namespace {

constexpr float kSecondsBeforeSuperPower = 0.8f;
constexpr float kSecondsBeforeMoveInput = 2.3f;
constexpr float kSecondsBeforeActionInput = 1.8f;
constexpr std::string_view kPlainAttack = "A";

// Works for any event with a turn and a turnNumber. It records only the server's side; the
// client's side is written in countdownStart.
template <class TurnEvent>
void NoteServerTurn(const TurnEvent& event) {
  BattleLink::Turns().serverCurrentTurn = event.turn;
  BattleLink::Turns().serverCurrentTurnNumber = event.turnNumber;
}

}  // namespace

void Connection::UpdateHeader(const Records<ActionGroup>& groups) {
  // Reads currentTurn at the time of the call, so callers choose the turn shown by calling before
  // or after they assign it.
  Run(manager->HeaderMenu->UpdateAction(groups, currentTurn == kMoveTurn));
}

void Connection::OnStartPhase(const SocketEvent& event) {
  const auto phase = JsonUtility::ParseNodeJS<StartPhaseEvent>(event.data);
  currentTurnNumber = phase->turnNumber;
  if (CheckApiResultError(*phase)) return;

  Run(playerController->IEPhaseStart(phase->syncPlayers, phase->attackableGates));
  UpdateHeader(phase->actionGroups);  // For the turn that has just ended.
  currentTurn = phase->turn;
  NoteServerTurn(*phase);
  FlickArrow::Instance()->ProcessPassiveSkillsEffect(phase->syncPlayers, Player::PlayerId());
  playerController->UserPlayer->SetMovability(phase->syncPlayers, Player::PlayerId());

  const bool isMoveTurn = currentTurn == kMoveTurn;
  if (isMoveTurn) ShowBanner("MarchAnimation");
  if (currentTurn == kActionTurn) ShowBanner("AttackAnimation");
  VEXASound::Play(SENames::se_21_start_direction);
  if (isMoveTurn) {
    // The lambda keeps its own hold on phase, since the handler has returned by the time it runs.
    Later(kSecondsBeforeSuperPower, [this, phase] {
      Run(playerController->IESuperPower(phase->syncPlayers));
      StageUI::Instance()->ShowCrystals(true);
    });
  }
  // On a move turn the super power starts at 0.8 s and the countdown is requested at 2.3 s, which
  // leaves it 1.5 s; other turns wait 1.8 s.
  Later(isMoveTurn ? kSecondsBeforeMoveInput : kSecondsBeforeActionInput, [this] { RequestStartCountdown(); });
}

void Connection::OnCountdownStart(const SocketEvent& event) {
  // Crystals and antenna go before the event is read, so they vanish even when it is refused.
  StageUI::Instance()->HideCrystals();
  manager->HeaderMenu->HideAntannae();
  CatchAll({"[InGame] (Private) countdownStart Method Exception: "}, [&] { countdownStart(event); });
}

void Connection::countdownStart(const SocketEvent& event) {
  const auto countdown = Accept<StartCountdownEvent>(event);
  if (!countdown) return;
  // An event that names no turn opens the input for the turn already running.
  turn = countdown->turn.empty() ? currentTurn : countdown->turn;
  UpdateHeader(countdown->actionGroups);
  playerController->OnEndCountdown();

  NoteServerTurn(*countdown);
  Turns().clientCurrentTurn = countdown->turn;
  Turns().clientCurrentTurnNumber = countdown->turnNumber;
  Turns().clientPhase = GroupBattlePhase::StartCountdown;
  // Asked only after both the server's and the client's turn have been noted for this countdown.
  connectionProblemIcon->SetActive(!isStableConnection());

  // A dead player gets no input, but the turn and phase above are still recorded.
  if (!playerController->UserIsDead()) OpenInput(countdown->seconds);
  if (turn != kMoveTurn && turn != kActionTurn) manager->HeaderMenu->TimerHide();
}

void Connection::OpenInput(int seconds) {
  StageUI::Instance()->uiCountDown->StartCount(seconds);
  StageUI::Instance()->StartInput(turn);
  if (turn == kMoveTurn) {
    VexaMainCam::Instance()->ZoomTo(playerController->UserPlayer->GetMovablePanels());
  } else if (turn == kActionTurn) {
    FlickArrow::Instance()->ShowFlickArrow();
    // The default choice: a player who touches nothing until the countdown ends sends a plain
    // attack, not a wait.
    SetActionType(kPlainAttack, 0);
    VexaMainCam::Instance()->ZoomTo(playerController->UserPlayer->GetAttackPanels());
  }
}

// Takes away what an open input shows: the digit, the lit cells, the arrows and the choice's explanation.
void Connection::CloseInput() {
  manager->StatusMenu->ClearActionExplain();
  // Uses turn, as OpenInput did, so that the same kind of input is stopped as was started.
  StageUI::Instance()->StopInput(turn);
  if (turn == kActionTurn) FlickArrow::Instance()->HideFlickArrow();
}

void Connection::OnPreMove(const SocketEvent& event) {
  if (const auto preMove = Accept<PreMoveEvent>(event)) playerController->ShowPreMove(preMove);
}

void Connection::OnCountdownEnd(const SocketEvent& event) {
  manager->HeaderMenu->HideAntannae();
  manager->StatusMenu->ClearActionExplain();
  const auto countdown = Accept<EndCountdownEvent>(event);
  if (!countdown) return;
  // Set before the header update and before RequestMove or RequestAction, which put these two
  // values into their messages.
  currentTurn = countdown->turn;
  currentTurnNumber = countdown->turnNumber;
  NoteServerTurn(*countdown);
  UpdateHeader(countdown->actionGroups);
  playerController->OnEndCountdown();
  StageUI::Instance()->StopInput(currentTurn);
  Turns().clientPhase = GroupBattlePhase::EndCountdown;

  if (currentTurn == kMoveTurn) {
    VexaMainCam::Instance()->ReturnToDefault();
    RequestMove();
  } else if (currentTurn == kActionTurn) {
    FlickArrow::Instance()->HideFlickArrow();
    RequestAction();
  } else {
    // Neither a move nor an action turn: nothing is sent to the server.
    Log::Error("Dont know what phase it is on countdown end ");
  }
}

void Connection::OnMove(const SocketEvent& event) {
  manager->HeaderMenu->HideAntannae();
  const auto result = Accept<MoveEvent>(event);
  if (!result) return;
  NoteServerTurn(*result);
  playerController->Move(result);
}

void Connection::OnAction(const SocketEvent& event) {
  manager->HeaderMenu->HideAntannae();
  const auto result = Accept<ActionEvent>(event);
  if (!result) return;
  NoteServerTurn(*result);
  // The groups take their new state before the action is handed to the players.
  GameManager::Instance()->UpdateGroups(result->actionGroups);
  playerController->Action(result);
}
