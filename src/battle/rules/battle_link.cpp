/*
 * Keeps the turn state of server and client, tells whether the two agree, and stores what the next
 * action carries.
 */
#include "battle/rules/battle_link.h"

TurnState& BattleLink::Turns() {
  static RunState<TurnState> turns;
  return *turns;
}

bool BattleLink::isStableConnection() {
  const TurnState& turns = Turns();
  // Kind and number must both match: "M" 3 against "A" 3 is not stable.
  return turns.serverCurrentTurn == turns.clientCurrentTurn &&
         turns.serverCurrentTurnNumber == turns.clientCurrentTurnNumber &&
         turns.clientPhase != GroupBattlePhase::EndGame;
}

void BattleLink::SetActionType(std::string_view type, int id) {
  actionType = type;
  item_id = id;
}
