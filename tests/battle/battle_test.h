#pragma once

#include <string>
#include <vector>

#include "battle/layout/battle_scene.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "support/game_test.h"

using support::CopiesShowing;

// Stands in for the realtime client, and keeps what the battle asks of it.
class FakeLink : public BattleLink {
 public:
  std::vector<Position> preMoves;
  int phaseRequests = 0;
  std::vector<std::string> chat;

  void EmitPreMove(int x, int y) override { preMoves.push_back({x, y}); }
  void RequestStartPhase() override { ++phaseRequests; }
  void SendChatMessage(const std::string& text, bool) override { chat.push_back(text); }
};

// A whole battle scene with every bundle, on the headless platform. Change `map`, `roster` or `groups`, then Begin.
class BattleTest : public GameTest {
 public:
  static constexpr int kUser = 101;   // At (2, 4).
  static constexpr int kAlly = 102;   // At (2, 6).
  static constexpr int kEnemy = 201;  // At (3, 4).
  static constexpr int kBlueGate = 'A';
  static constexpr int kRedGate = 'B';

  // A letter's code is its panel's id: A and B the castles, R a large rock, o a small one, p poison. The rest is plain.
  static Shared<Master::Map> MapOf(const std::vector<std::string>& rows);
  // Of group id / 100, with 1000 HP and 600 EP. It moves up to two steps and attacks the four cells beside it.
  static Shared<NetworkData::InitPlayer> Fighter(int id, Position cell, int jobId = 1);
  // The offsets from 1 to `steps` steps away.
  static std::vector<Position> Within(int steps);
  static Shared<NetworkData::Passive> PassiveOf(std::string type, int turns = 2);

  BattleTest();

  Shared<Master::Map> map;  // 11 x 10: castles at (0, 4) and (9, 4), R at (4, 1), o at (2, 3), p at (1, 3).
  Records<NetworkData::InitPlayer> roster;
  Records<NetworkData::InitGroup> groups;  // Castles of 1000 HP.

  // Loads the scene, which has no map yet.
  void OpenScene();
  // Plays from nothing to a revealed field with its participants, and the camera at rest.
  void Begin();
  // Client and server are both in the input countdown of a new turn of that letter.
  void EnterTurn(std::string_view turn);

  PlayerModel& Model(int id) const { return *battle.player->Players.at(id); }
  Panel& Cell(int x, int y) const { return *battle.stage->GetPanel(x, y); }
  void TapCell(int x, int y);
  // Each plays a result until the next phase is asked for, and gives the seconds that took.
  double Replay(Records<NetworkData::MovePlayer> moves);
  double Replay(Records<NetworkData::ActionPlayer> actions);

  BattleScene battle;
  Ref<FakeLink> link;

 private:
  double SecondsUntilNextPhase();
};
