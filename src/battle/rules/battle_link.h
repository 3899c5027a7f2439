#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"

// The server's letters for the two kinds of turn.
inline constexpr std::string_view kMoveTurn = "M";
inline constexpr std::string_view kActionTurn = "A";

enum class GroupBattlePhase { Move, Action, StartPhase, StartCountdown, EndCountdown, EndGame };

// Which turn the server has reached, and which one the client is showing.
struct TurnState {
  std::string serverCurrentTurn;
  int serverCurrentTurnNumber = 0;
  std::string clientCurrentTurn;
  int clientCurrentTurnNumber = 0;
  GroupBattlePhase clientPhase = GroupBattlePhase::StartPhase;
};

// What the battle needs of the realtime client, which derives from it. The tutorial has none.
class BattleLink : public Component {
 public:
  static Ref<BattleLink> Instance() { return instance; }

  static TurnState& Turns();
  // Whether the client shows the turn that the server is in, and the game goes on.
  static bool isStableConnection();

  // What the next "action" carries.
  std::string actionType;
  int item_id = 0;
  void SetActionType(std::string_view type, int id);

  virtual void EmitPreMove(int x, int y) = 0;
  virtual void RequestStartPhase() = 0;
  virtual void SendChatMessage(const std::string& text, bool isPrivate) = 0;

 protected:
  void OnWake() override { instance = this; }

 private:
  static inline Ref<BattleLink> instance;
};
