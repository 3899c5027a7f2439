/*
 * Sets up the small battle that the battle tests play in: a map drawn in letters, three fighters
 * in two groups, and a scene whose connection is a FakeLink. A test may change map, roster and
 * groups first, then calls Begin, or OpenScene alone if it needs no fighters. EnterTurn moves
 * server and client to a turn together, and Replay enters one, plays its moves or actions and
 * measures the time until the link is asked for the next phase.
 */
#include "battle/battle_test.h"

#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/rules/game_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/core/fade_manager.h"
#include "support/bundles.h"

namespace {

constexpr const char* kScene = "battle under test";

// The castles and the large stone are solid and two cells wide and high, the small stone is solid
// and fills one. Any other letter gives the poison swamp, which can be walked on.
Master::Panels PanelOf(char letter) {
  const auto solid = [](const char* code, const char* typeCode, int side) {
    return Master::Panels{.width = side, .height = side, .code = code, .isCollision = true, .typeCode = typeCode};
  };
  if (letter == 'A') return solid("group1_castle_large", "gate_group1", 2);
  if (letter == 'B') return solid("group2_castle_large", "gate_group2", 2);
  if (letter == 'R') return solid("stone_normal", "obstacle", 2);
  if (letter == 'o') return solid("stone_small", "obstacle", 1);
  return {.width = 1, .height = 1, .code = "swamp_poison", .typeCode = "damage"};
}

}  // namespace

// A panel's id is the character code of its letter, and 0 stands for a free cell.
Shared<Master::Map> BattleTest::MapOf(const std::vector<std::string>& rows) {
  Master::Map made;
  for (const char letter : std::string_view("ABRop")) {
    auto panel = PanelOf(letter);
    panel.id = letter;
    made.panels.push_back(panel);
  }
  // The drawing is in rows but the ids are kept by column: the p in the fourth row of the default
  // map lands in panelIds[1][3]. There must be a first row, and a later row shorter than it makes
  // at() throw.
  for (std::size_t x = 0; x < rows.front().size(); ++x) {
    std::vector<int> column;
    column.reserve(rows.size());
    for (const auto& row : rows) column.push_back(row.at(x) == '.' ? 0 : row.at(x));
    made.panelIds.push_back(column);
  }
  return made;
}

// The cells reachable in one to `steps` moves along the axes, without the centre: 4 for one step,
// 12 for two.
std::vector<Position> BattleTest::Within(int steps) {
  std::vector<Position> offsets;
  for (int x = -steps; x <= steps; ++x) {
    for (int y = -steps; y <= steps; ++y) {
      if ((x != 0 || y != 0) && std::abs(x) + std::abs(y) <= steps) offsets.push_back({x, y});
    }
  }
  return offsets;
}

// The hundreds of the id give the group and the rest the place in it, so 203 would be the third of
// group 2.
Shared<NetworkData::InitPlayer> BattleTest::Fighter(int id, Position cell, int jobId) {
  NetworkData::InitPlayer fighter;
  fighter.id = id;
  fighter.groupId = id / 100;
  fighter.groupOrder = id % 100;
  fighter.name = fmt::format("武者{}", id);
  fighter.x = cell.x;
  fighter.y = cell.y;
  fighter.jobId = jobId;
  fighter.maxHp = 1000;
  fighter.maxEmotion = 600;
  fighter.movablePositions = Within(2);
  fighter.attackablePositions = Within(1);
  fighter.avatarUrl = fmt::format("http://game.test/avatar/{}.png", id);
  fighter.thumUrl = fmt::format("http://game.test/profile/{}.png", id);
  return fighter;
}

Shared<NetworkData::Passive> BattleTest::PassiveOf(std::string type, int turns) {
  return NetworkData::Passive{.turn = turns, .type = std::move(type), .enabled = true};
}

// Eleven columns by ten rows, with the castles at the left and right edges in rows 4 and 5. User
// and enemy stand side by side, so each is within the other's attack range of one step.
BattleTest::BattleTest()
    : map(MapOf({"...........", "....RR.....", "....RR.....", ".po........", "AA.......BB", "AA.......BB",
                 "...........", "...........", "...........", "..........."})),
      roster{Fighter(kUser, {2, 4}), Fighter(kAlly, {2, 6}), Fighter(kEnemy, {3, 4})},
      groups{NetworkData::InitGroup{1, "西軍", 1000}, NetworkData::InitGroup{2, "東軍", 1000}} {}

// `battle` and `link` are filled by the registered builder, so neither can be used before
// LoadScene has run it. The bundles and the player's id are in place by then.
void BattleTest::OpenScene() {
  Launch();
  support::InstallBundles();
  Player::PlayerId() = kUser;
  Scenes().Register(kScene, [this](SceneObject& scene) {
    battle = BuildBattle(scene);
    link = scene.AddChild("Connection").Add<FakeLink>();
  });
  LoadScene(kScene);
  Norvet::Common::FadeManager::Release();  // The title has drawn the curtain.
}

// The map goes in and the stage is revealed before the fighters are made. InitPlayers is run by
// the player over time, and the second at the end lets it proceed.
void BattleTest::Begin() {
  OpenScene();
  battle.stage->SetMapData(map);
  battle.player->SetTeamID(roster);
  battle.stage->Reveal();
  Step();
  GameManager::Instance()->InitGroups(groups);
  battle.menus->HeaderMenu->SetTeamInfo(groups);
  battle.player->Run(battle.player->InitPlayers(roster));
  StepSeconds(1);
}

// Server and client get the same turn and number, so neither is behind: from server number 3, both
// go to 4.
void BattleTest::EnterTurn(std::string_view turn) {
  TurnState& turns = BattleLink::Turns();
  turns.serverCurrentTurn = turns.clientCurrentTurn = turn;
  turns.clientCurrentTurnNumber = ++turns.serverCurrentTurnNumber;
  turns.clientPhase = GroupBattlePhase::StartCountdown;
}

void BattleTest::TapCell(int x, int y) { Tap(Vec2(Camera::Main()->WorldToScreen(Cell(x, y).Object().Position()))); }

// The event carries the number that EnterTurn has just raised, so it belongs to the current turn.
double BattleTest::Replay(Records<NetworkData::MovePlayer> moves) {
  EnterTurn(kMoveTurn);
  battle.player->Move(NetworkData::MoveEvent{
      .turnNumber = BattleLink::Turns().serverCurrentTurnNumber, .turn = "M", .movePlayers = std::move(moves)});
  return SecondsUntilNextPhase();
}

double BattleTest::Replay(Records<NetworkData::ActionPlayer> actions) {
  EnterTurn(kActionTurn);
  battle.player->Action(NetworkData::ActionEvent{
      .turnNumber = BattleLink::Turns().serverCurrentTurnNumber, .turn = "A", .actionPlayers = std::move(actions)});
  return SecondsUntilNextPhase();
}

// The count of requests is taken after the event has been handed over, so only a request made
// while stepping ends the wait.
double BattleTest::SecondsUntilNextPhase() {
  const double start = Time::Now();
  StepUntil([this, before = link->phaseRequests] { return link->phaseRequests > before; }, 120);
  return Time::Now() - start;
}
