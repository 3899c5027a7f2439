/*
 * Replays on screen what the server reports for a turn. Move and Action note the turn, get the
 * first pictures ready, and start a sequence that shows the records one after another. When the
 * records are done, or the connection check stops them early, the closing steps bring participants
 * to the server's values, update the header, and ask for the next phase. The pictures stay in
 * preparedPictures_ until the next turn clears it.
 */
#include <iterator>

#include "battle/presentation/effect_factory.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/action_replay.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/passive_names.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"

namespace {

constexpr float kGlideSeconds = 0.8f;
constexpr float kBetweenMoves = 0.2f;
constexpr float kBetweenDamages = 0.3f;
constexpr float kAfterMoves = 1;
constexpr float kAfterMoveTurn = 2;
constexpr float kAfterActionTurn = 1;
constexpr const char* kHitEffect = "effect_hit";

void TakeTurn(const std::string& turn, int turnNumber) {
  BattleLink::Turns().clientCurrentTurn = turn;
  BattleLink::Turns().clientCurrentTurnNumber = turnNumber;
}

float GlideTo(PlayerModel& model, Position cell) {
  return model.ChangePosition(cell.x, cell.y, 0, false, kGlideSeconds, model.IsEagle);
}

// Foresight shows as a bare dodge only if nothing else happened; with any damage, ep change or
// recovery, the other read-outs speak for the move.
bool OnlyDodged(const NetworkData::MovePlayer& move) {
  return move.isForesight && move.damageValue == 0 && move.changedEp == 0 && move.flameDamage == 0 &&
         move.lacerationDamage == 0 && move.recoveryValue == 0;
}

// A record's pictures are read as the replay of the one before the one before it begins: a replay takes seconds and
// reading them tens of milliseconds, and the pictures of a whole turn, read at once, held a hundred megabytes.
constexpr std::size_t kRecordsPreparedAhead = 2;

// An action "D" is worth showing with no targets at all; others need a hit player, a hit gate or a
// changed mass.
bool HasAnythingToShow(const NetworkData::ActionPlayer& action) {
  return action.attackablePlayers.HasItems() || action.attackableGates.HasItems() || action.action == "D" ||
         action.changeMass.HasItems();
}

}  // namespace

// Moves a ghost only. RealPosition stays as it was, so OnEndCountdown can put everyone back before
// the real moves are shown.
void Player::ShowPreMove(const Shared<NetworkData::PreMoveEvent>& pre_move_data) {
  const auto model = Find(pre_move_data->playerId);
  if (model) model->ChangePosition(pre_move_data->x, pre_move_data->y, 0, true, kGlideSeconds, model->IsEagle);
}

void Player::OnEndCountdown() {
  for (const auto& [id, model] : Players) model->ResetToRealPosition();
}

// Besides answering, it switches the connection icon on or off, so the icon is only as fresh as
// the last record shown.
bool Player::CheckInStep() {
  const bool inStep = BattleLink::isStableConnection();
  connectionProblemIcon->SetActive(!inStep);
  return inStep;
}

void Player::Move(const Shared<NetworkData::MoveEvent>& moveResult) {
  if (!IsTutorial) TakeTurn(moveResult->turn, moveResult->turnNumber);
  PrepareMoves(moveResult->movePlayers);
  Run(IEMove(moveResult));
}

// A move's replay shows no more than hits and recoveries.
void Player::PrepareMoves(const Records<NetworkData::MovePlayer>& movePlayers) {
  // Lets go of the previous turn's pictures before new ones are read, so the two sets are not held
  // together.
  preparedPictures_.clear();
  if (movePlayers.OrEmpty().empty()) return;
  for (const char* effect : {kHitEffect, PlayerModel::DEFAULT_HEALING_EFFECT}) {
    std::ranges::move(EffectFactory::PrepareBundleTemplate(effect), std::back_inserter(preparedPictures_));
  }
}

// Each record and each closing step is a sequence of its own, so whatever fails, the next phase is asked for.
Sequence Player::IEMove(Shared<NetworkData::MoveEvent> moveResult) {
  VexaMainCam::Instance()->ReturnToDefault();
  for (const auto& record : moveResult->movePlayers.OrEmpty()) {
    // Leaves the loop, not the sequence: MoveEnd still writes the final values of the moves that
    // were not shown, and the next phase is still requested.
    if (!IsTutorial && !CheckInStep()) break;
    co_await ShowMove(record);
  }
  co_await Seconds(kAfterMoves);
  co_await MoveEnd(moveResult->movePlayers, 0);
  co_await MenuManager::Instance()->HeaderMenu->UpdateAction(moveResult->actionGroups, true);
  co_await Seconds(kAfterMoveTurn);
  if (!IsTutorial) BattleLink::Instance()->RequestStartPhase();
}

Sequence Player::ShowMove(Shared<NetworkData::MovePlayer> record) {
  if (!record) co_return;  // An empty entry names nobody.
  const auto model = Find(record->id);
  if (!model) co_return;
  const Position cell{record->x, record->y};
  const Position warp{record->warpPositionX, record->warpPositionY};
  // Set before the glide, so a reset in the middle of it lands on the new cell. A bumped player
  // never left its cell, and ShowBump needs the old value to return to.
  if (!record->bump) model->RealPosition = cell;
  const float moveTime = record->bump ? model->ShowBump(cell.x, cell.y, 0) : GlideTo(*model, cell);
  // A warp position equal to the cell means no warp. With cell (3, 4) and warp (7, 1), the player
  // first glides to (3, 4), and the record is then rewritten to (7, 1), where the move really
  // ends.
  if (!record->bump && !IsTutorial && warp != cell) {
    record->x = warp.x;
    record->y = warp.y;
    co_await ShowWarp(model, warp, moveTime);
  }
  if (record->recoveryValue > 0) {
    // Started, not awaited: its own delay of moveTime makes the recovery land as the player
    // arrives, while this sequence goes on.
    Run(model->IETakeRecoverByAnother(record->passives, record->recoveryValue, record->changedEp, record->ketsujinValue,
                                      moveTime));
  }
  if (record->isOnChaya) Run(model->RecoverEffect(record->passives, moveTime));
  co_await ShowMoveDamage(model, record, moveTime);
  model->SetKetsujinValue(record->ketsujinValue);
  model->SetActionPoint(model, record->myGroupActionPoint);
  co_await Seconds(kBetweenMoves);
}

Sequence Player::ShowWarp(Ref<PlayerModel> model, Position cell, float delay) {
  Run(model->RecoverEffect(nullptr, delay));
  // Set ahead of the wait, so that a reset during it already goes to the warp's end.
  model->RealPosition = cell;
  co_await Seconds(delay);
  model->Hide();
  co_await Seconds(GlideTo(*model, cell));
  model->Show();
}

Sequence Player::ShowMoveDamage(Ref<PlayerModel> model, Shared<NetworkData::MovePlayer> record, float delay) {
  // Captures by reference, which holds because it is called only while this sequence lives. The
  // damage sequences it starts take their arguments by value and may outlast it.
  const auto show = [&](int hp, int ep, bool survives, bool lucky) {
    Run(model->IETakeMoveDamage(record, record->passives, hp, ep, record->ketsujinValue, delay, kHitEffect, survives,
                                lucky));
  };
  if (OnlyDodged(*record)) show(0, 0, false, false);
  if (record->damageValue < 0 || record->changedEp < 0) {
    // Only the main damage can be survived through the passive; flame and laceration below pass
    // false.
    show(record->damageValue, record->changedEp, HasPassive(record->passives, NetworkData::PassiveType::survive),
         record->isLucky);
  }
  // With flame -5 and laceration 0, the flame starts 0.3 seconds after the main damage and
  // laceration is skipped without a pause.
  for (const int damage : {record->flameDamage, record->lacerationDamage}) {
    if (damage >= 0) continue;
    co_await Seconds(kBetweenDamages);
    show(damage, 0, false, record->isLucky);
  }
}

void Player::Action(const Shared<NetworkData::ActionEvent>& actionResult) {
  TakeTurn(actionResult->turn, actionResult->turnNumber);
  preparedPictures_.clear();
  const auto& records = actionResult->actionPlayers.OrEmpty();
  // Only the first two records are prepared here; the sequence prepares the rest as it goes. The
  // minimum covers a turn with fewer than two.
  for (std::size_t i = 0; i < std::min(kRecordsPreparedAhead, records.size()); ++i) PrepareReplay(records[i]);
  Run(IEActionUpdateManager(actionResult));
}

// A record that names nobody is left to the replay to report.
void Player::PrepareReplay(const Shared<NetworkData::ActionPlayer>& record) {
  const auto actor = record && HasAnythingToShow(*record) ? Players.find(record->id) : Players.end();
  if (actor == Players.end() || !actor->second) return;
  // Preparing only saves time, so a failure is logged and swallowed; let through, it would keep
  // the turn's replay from starting.
  try {
    std::ranges::move(ActionReplay(*this, actor->second, record).PreparePictures(),
                      std::back_inserter(preparedPictures_));
  } catch (const std::exception& error) {
    // The replay meets the same lack, and deals with it.
    Log::Info("The pictures of player {}'s action are not prepared: {}", record->id, error.what());
  }
}

// Each record's pictures are made ready while the records before it are shown: the first two as the turn arrives.
Sequence Player::IEActionUpdateManager(Shared<NetworkData::ActionEvent> actionResult) {
  const auto& records = actionResult->actionPlayers.OrEmpty();
  for (std::size_t i = 0; i < records.size(); ++i) {
    // With five records, 0 and 1 are ready beforehand, and showing 0, 1 and 2 prepares 2, 3 and 4.
    // It stands before the skip below, since a record with nothing to show must still prepare the
    // one two places on.
    if (i + kRecordsPreparedAhead < records.size()) PrepareReplay(records[i + kRecordsPreparedAhead]);
    const auto& record = records[i];
    if (!record || !HasAnythingToShow(*record)) continue;
    if (!CheckInStep()) break;
    co_await IEShowActionResult(record);
  }
  // Runs after an early break too, so participants end the turn at the server's values whatever
  // was shown.
  co_await IESyncWithNetPlayers(actionResult->actionPlayers);
  co_await MenuManager::Instance()->HeaderMenu->UpdateAction(actionResult->actionGroups, false);
  VexaMainCam::Instance()->ReturnToDefault();
  co_await Seconds(kAfterActionTurn);
  BattleLink::Instance()->RequestStartPhase();
}

Sequence Player::IEShowActionResult(Shared<NetworkData::ActionPlayer> actionPlayer) {
  const auto actor = Find(actionPlayer->id);
  if (!actor) co_return;
  // Lives in this sequence's frame, so it must be awaited here: merely started, Play would outlive
  // the replay it belongs to.
  ActionReplay replay(*this, actor, actionPlayer);
  co_await replay.Play();
}
