/*
 * Plays the server's side of a match so that tests can bring the game to a given stage. The usual
 * order is Enter, AnswerRoomStatus, FillRoom, EndMatchmaking and BeginFirstTurn, each building on
 * the state that the one before has left. Events go out through Emit on the game server's socket,
 * and what the game sends back is read from the same peer. Fighter, Roster, Groups and Sync supply
 * matching data for the messages.
 */
#include "realtime/match_test.h"

#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "foundation/core/fade_manager.h"
#include "foundation/records/json_utility.h"
#include "foundation/records/master.h"
#include "realtime/link/enter_room.h"
#include "support/bundles.h"

using engine::Json;

// A fixture or test that needs other phrases answers this path again before it calls Enter.
MatchTest::MatchTest() { phone.http.Answer(kSetPhrases, R"({"freeChat": [{"message": "本日もよろしく"}]})"); }

void MatchTest::Enter(bool answerJoin) {
  Launch();
  support::InstallBundles();
  EnterRoom(kRoom);
  StepUntilScene("stage");
  Step(2);
  Norvet::Common::FadeManager::Release();
  ChatServer().Accept();
  GameServer().Accept();
  Step(2);
  // Both sockets are accepted by now, but the chat has not yet confirmed the join.
  if (!answerJoin) return;
  ChatServer().Emit("join", R"({"status": true})");
  Step();
}

void MatchTest::Emit(std::string_view event, const Json& data) const { GameServer().Emit(event, data.dump()); }

std::vector<Json> MatchTest::Sent(std::string_view event) const { return GameServer().Events(event); }

std::string MatchTest::LastSentText(std::string_view event) const {
  // A frame reads 42["ready",{"playerId":101}]. Cutting this prefix and the closing bracket leaves
  // {"playerId":101}, byte for byte as sent, which parsed JSON would not show.
  const std::string prefix = fmt::format(R"(42["{}",)", event);
  const auto& frames = GameServer().received;
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
    if (frame->starts_with(prefix)) return frame->substr(prefix.size(), frame->size() - prefix.size() - 1);
  }
  // Also reached when the event went out without data, as the prefix ends in a comma.
  return {};
}

double MatchTest::SecondsUntilSent(std::string_view event, double limitSeconds) {
  // Counted first, so that an earlier event of the same name does not end the wait at once.
  const std::size_t before = Sent(event).size();
  const double start = Time::Now();
  StepUntil([&] { return Sent(event).size() > before; }, limitSeconds);
  return Time::Now() - start;
}

void MatchTest::AnswerRoomStatus(std::string_view statusCode, int playerId) {
  const Json map = Json::parse(JsonUtility::Serialize(Master::Map::GetTutorialMap()));
  Emit("roomStatus", {{"status", true}, {"statusCode", statusCode}, {"playerId", playerId}, {"map", map}});
  Step();
}

void MatchTest::FillRoom(int secondsLeft, std::string_view matchType) {
  Emit("startMatchmaking", {{"status", true},
                            {"matchSecondsLeft", secondsLeft},
                            {"matchTypeCode", matchType},
                            {"initPlayers", Roster()},
                            {"initGroups", Groups()}});
  Step();
}

void MatchTest::EndMatchmaking() {
  Emit("endMatchmaking", {{"status", true}, {"initPlayers", Roster()}, {"initGroups", Groups()}});
  SecondsUntilSent("startGame");
}

void MatchTest::BeginFirstTurn(std::string_view turn) {
  Emit("startGameCountdown", {{"status", true}, {"gameSecondsLeft", 300}});
  StepSeconds(1);
  Emit("endGameCountdown", {{"status", true}, {"gameSecondsLeft", 300}});
  // The game asks for the phase under the same name, and the server's message has to follow that
  // request.
  SecondsUntilSent("startPhase");
  const Json players = {Sync(kUser, 0, 4), Sync(kAlly, 0, 6), Sync(kEnemy, 10, 4)};
  Emit("startPhase", {{"status", true}, {"turnNumber", 1}, {"turn", turn}, {"syncPlayers", players}});
  SecondsUntilSent("startCountdown");
  Emit("startCountdown", {{"status", true}, {"turn", turn}, {"turnNumber", 1}, {"seconds", 10}});
  Step();
}

// The id carries the place: 201 gives group 2, order 1. Ids therefore need to be the group times
// 100 plus an order below 100.
Json MatchTest::Fighter(int id, int x, int y) {
  const Json reach = {{{"x", 1}, {"y", 0}}, {{"x", -1}, {"y", 0}}, {{"x", 0}, {"y", 1}}, {{"x", 0}, {"y", -1}}};
  return {{"id", id},
          {"groupId", id / 100},
          {"groupOrder", id % 100},
          {"name", fmt::format("武者{}", id)},
          {"jobId", 1},
          {"level", 10},
          {"x", x},
          {"y", y},
          {"maxHp", 1000},
          {"maxEmotion", 600},
          {"attack", 300},
          {"defense", 200},
          {"speed", 100},
          {"movablePositions", reach},
          {"attackablePositions", reach},
          {"avatarUrl", fmt::format("http://game.test/avatar/{}.png", id)}};
}

Json MatchTest::Roster() { return {Fighter(kUser, 0, 4), Fighter(kAlly, 0, 6), Fighter(kEnemy, 10, 4)}; }

Json MatchTest::Groups() {
  return {{{"groupId", 1}, {"name", "西軍"}, {"maxHp", 1000}}, {{"groupId", 2}, {"name", "東軍"}, {"maxHp", 1000}}};
}

Json MatchTest::Sync(int id, int x, int y, int hp) {
  return {{"id", id}, {"x", x}, {"y", y}, {"hp", hp}, {"emotion", 0}};
}
