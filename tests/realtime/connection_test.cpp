/*
 * Plays the game and chat servers for a match client and follows it from opening its sockets to
 * the result or back to My Page. The usual path is to enter, answer the room's status, fill the
 * room, end the matchmaking and begin a turn; tests stop at the point they need or send something
 * wrong there. After each server event the client is stepped, then its sent events, screen, log
 * and stored preferences are compared. Expected errors are announced to the log beforehand, and
 * allowed ones may or may not come.
 */
#include <nlohmann/json.hpp>

#include "battle/presentation/all_time_count_down.h"
#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/result_menu_presenter.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/presentation/ui_count_down.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/panel.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/shell_link.h"
#include "foundation/records/json_utility.h"
#include "platform/preferences.h"
#include "realtime/link/enter_room.h"
#include "realtime/link/match_rejoin.h"
#include "realtime/match_test.h"
#include "support/bundles.h"

using engine::Json;

namespace {

constexpr const char* kLostConnection = "通信エラーが発生しました。\nマイページに戻ります。";

class Connection : public MatchTest {};

TEST_F(Connection, TheChatSocketOpensFirstAndTheRoomIsAskedForOnlyOnTheFirstOpen) {
  // Set before entering, because the room's status is asked for with this id as soon as the game
  // socket opens.
  phone.device.id = "kestrel-0001";
  Enter();
  ASSERT_EQ(phone.webSockets.peers.size(), 2u);
  EXPECT_THAT(phone.webSockets.peers[0]->url, testing::HasSubstr(":3001/socket.io/?EIO=4&transport=websocket"));
  EXPECT_THAT(phone.webSockets.peers[1]->url, testing::HasSubstr(":3000/socket.io/?EIO=4&transport=websocket"));
  EXPECT_EQ(LastSentText("roomStatus"), R"({"matchIdDigest":"room-of-pines","deviceId":"kestrel-0001"})");
  EXPECT_EQ(Player::PlayerId(), 11) << "K is the eleventh letter";
  // Comparing the whole list also proves that there was exactly one join.
  EXPECT_EQ(ChatServer().Events("join"), std::vector<Json>{Json({{"roomId", kRoom}})});

  AnswerRoomStatus("room_waiting", kUser);
  EXPECT_EQ(Player::PlayerId(), kUser);
  // A second opening of the same sockets must repeat neither the room's status request nor the
  // join.
  GameServer().Accept();  // The socket client reconnected by itself.
  ChatServer().Accept();
  Step(2);
  EXPECT_EQ(Sent("roomStatus").size(), 1u);
  EXPECT_EQ(ChatServer().Events("join").size(), 1u);
}

TEST_F(Connection, TheRoomsStateDecidesBetweenMatchmakingAndJoining) {
  log.ExpectError("ジョイン");
  Enter();
  AnswerRoomStatus("room_waiting");
  EXPECT_EQ(LastSentText("matchmaking"), R"({"playerId":101})");
  AnswerRoomStatus("ingame_playing");
  EXPECT_EQ(LastSentText("join"), "{}");
  AnswerRoomStatus("room_closed");
  // One matchmaking from the first answer and one join from the second; the closed room has added
  // neither.
  EXPECT_EQ(Sent("matchmaking").size() + Sent("join").size(), 2u);
}

TEST_F(Connection, ARoomWithoutTheCellsOfItsMapLeadsBackToMyPage) {
  Enter();
  // No map at all, a map without rows, and a map whose single row is empty.
  for (const char* broken : {R"({"status": true, "statusCode": "room_waiting", "playerId": 101})",
                             R"({"status": true, "statusCode": "room_waiting", "map": {"panelIds": []}})",
                             R"({"status": true, "statusCode": "room_waiting", "map": {"panelIds": [[]]}})"}) {
    SCOPED_TRACE(broken);
    log.ExpectError("The room's map has no cells");
    GameServer().Emit("roomStatus", broken);
    Step(2);
    EXPECT_TRUE(Sees(kLostConnection));
  }
  EXPECT_TRUE(Sent("matchmaking").empty());
  // The room is refused by a check, before anything could throw over the missing cells.
  EXPECT_EQ(log.Count("Exception: "), 0);
}

TEST_F(Connection, AnUnreadableEndOfMatchmakingIsRefusedAsItComes) {
  log.ExpectError("[InGame] OnEndMatchmaking Event Exception: The value cannot be read as an array");
  log.AllowError("Json ERROR");
  log.AllowError("ERROR CLASS : NetworkData.EndMatchmakingEvent");
  log.AllowError("LAST CHECK KEY : initPlayers");
  Enter();
  AnswerRoomStatus();
  FillRoom();
  Emit("endMatchmaking", {{"status", true}, {"initPlayers", 7}, {"initGroups", Groups()}});
  // The start of the game takes at least 2.5 seconds after a good event, so five are enough to
  // show that it does not come.
  StepSeconds(5);
  // Counts lines that begin with the word, which leaves out the handler's own message expected
  // above. Any hit would mean that later steps still worked on the refused data.
  EXPECT_EQ(std::ranges::count_if(log.Lines(), [](const auto& line) { return line.text.starts_with("Exception: "); }),
            0);
  EXPECT_TRUE(Sent("startGame").empty());
}

TEST_F(Connection, TheStartOfTheGameKeepsItsPace) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  // The second start of matchmaking repeats the first and must not change the team or the number
  // of players.
  FillRoom();
  EXPECT_EQ(Player::WarTeamId(), 1);

  Emit("endMatchmaking", {{"status", true}, {"initPlayers", Roster()}, {"initGroups", Groups()}});
  const double start = Time::Now();
  Step();
  // The match is stored one step after the event, long before the game starts.
  const auto stored = JsonUtility::Deserialize(Prefs().GetString("currentMatchInfo_ppkey"));
  EXPECT_EQ(stored.at("roomHashKey"), kRoom);
  SecondsUntilSent("startGame");
  EXPECT_GE(Time::Now() - start, 2.5);
  EXPECT_EQ(LastSentText("startGame"), R"({"playerId":101})");
  EXPECT_EQ(Player::Instance()->Players.size(), 3u);

  Emit("endGameCountdown", {{"status", true}, {"gameSecondsLeft", 300}});
  EXPECT_NEAR(SecondsUntilSent("startPhase"), 1, 0.05) << "30 frames";
  // No turn has begun yet, so the client asks with number 0 and an empty turn.
  EXPECT_EQ(LastSentText("startPhase"), R"({"playerId":101,"turnNumber":0,"turn":""})");
}

TEST_F(Connection, ARejoiningClientLearnsItsTeamFromTheEndOfMatchmaking) {
  log.AllowError("ジョイン");
  // FillRoom is left out: the team can come from nothing but the groups in the end of matchmaking.
  Enter();
  AnswerRoomStatus("ingame_playing");
  EndMatchmaking();
  EXPECT_EQ(Player::WarTeamId(), 1);
  EXPECT_TRUE(Player::Instance()->UserPlayer);
}

TEST_F(Connection, InputOpensAfterEachKindOfTurnsDelay) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();
  // A turn of an unknown kind opens after the same delay as "A".
  const std::pair<const char*, double> delays[] = {{"M", 2.3}, {"A", 1.8}, {"?", 1.8}};
  int turnNumber = 0;
  for (const auto& [turn, seconds] : delays) {
    const Json players = {Sync(kUser, 0, 4), Sync(kAlly, 0, 6), Sync(kEnemy, 10, 4)};
    Emit("startPhase", {{"status", true}, {"turnNumber", ++turnNumber}, {"turn", turn}, {"syncPlayers", players}});
    EXPECT_NEAR(SecondsUntilSent("startCountdown"), seconds, 0.05) << turn;
    // The doubled braces are fmt's way to write single ones. Number and turn must come back just
    // as the server sent them.
    EXPECT_EQ(LastSentText("startCountdown"),
              fmt::format(R"({{"playerId":101,"turnNumber":{},"turn":"{}"}})", turnNumber, turn));
  }
}

TEST_F(Connection, OfABurstOfTapsOnlyTheLatestGoesOutAndTheMoveEmptiesTheSlot) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();
  BeginFirstTurn("M");
  BattleLink& link = *BattleLink::Instance();
  link.EmitPreMove(1, 4);
  Step();
  // The first tap finds nothing waiting and goes out at the next step.
  EXPECT_EQ(LastSentText("preMove"), R"({"playerId":101,"x":1,"y":4,"turnNumber":1,"turn":"M"})");
  // These come too soon after the first, so they share one waiting slot: 5 replaces 3, and 6
  // replaces 5.
  for (const int y : {3, 5, 6}) link.EmitPreMove(0, y);
  // At 0.4 seconds the slot is still held back; by 0.6 it has gone out, with y 6 alone.
  StepSeconds(0.4);
  EXPECT_EQ(Sent("preMove").size(), 1u);
  StepSeconds(0.2);
  ASSERT_EQ(Sent("preMove").size(), 2u);
  EXPECT_EQ(Sent("preMove").back().at("y"), 6);

  // This tap is still waiting when the countdown ends, and must be dropped rather than follow the
  // move.
  link.EmitPreMove(0, 5);
  Emit("endCountdown", {{"status", true}, {"turn", "M"}, {"turnNumber", 1}});
  StepSeconds(1);
  EXPECT_EQ(Sent("preMove").size(), 2u);
  // The move carries y 4, neither the 6 sent before nor the waiting 5: taps passed to EmitPreMove
  // do not decide it.
  EXPECT_EQ(LastSentText("move"), R"({"playerId":101,"x":0,"y":4,"turnNumber":1,"turn":"M"})");
}

TEST_F(Connection, AnActionCarriesTheChoiceAndAnItemItsId) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();
  BeginFirstTurn("A");
  // Ends the input of one turn and returns the action the client sent for it. The lambda keeps its
  // own turn number, which starts at 1 and grows with every call.
  auto endInput = [this, turnNumber = 1]() mutable {
    Emit("endCountdown", {{"status", true}, {"turn", "A"}, {"turnNumber", turnNumber++}});
    Step();
    return Sent("action").back();
  };
  const Json preset = endInput();
  EXPECT_EQ(LastSentText("action"),
            fmt::format(R"({{"playerId":101,"turnNumber":1,"turn":"A","action":"A","selectArrow":{}}})",
                        Player::SelectArrowNum()));
  EXPECT_EQ(preset.at("action"), "A");

  BattleLink::Instance()->SetActionType("I", 7);
  EXPECT_EQ(endInput().at("itemId"), 7);
  BattleLink::Instance()->SetActionType("RS", 0);
  // The item id belongs to items alone; for another action the key is left out, not sent as 0.
  const Json skill = endInput();
  EXPECT_EQ(skill.at("action"), "RS");
  EXPECT_FALSE(skill.contains("itemId"));
  // Sending an action uses up the choice, so the skill of the turn before is not repeated.
  EXPECT_EQ(endInput().at("action"), "W") << "Nothing chosen since the last one";

  Player::Instance()->Players.at(kUser)->IsDead = true;
  // Four calls of endInput have used turns 1 to 4, so 5 is the number its next call will end.
  Emit("startCountdown", {{"status", true}, {"turn", "A"}, {"turnNumber", 5}, {"seconds", 10}});
  Step();
  EXPECT_TRUE(BattleLink::Instance()->actionType.empty()) << "The fallen get no preset action";
  BattleLink::Instance()->SetActionType("RS", 0);
  EXPECT_EQ(endInput().at("action"), "W") << "Whatever the fallen chose";
}

TEST_F(Connection, AFailureReportedByTheServerIsShownAndStopsItsHandler) {
  Enter();
  AnswerRoomStatus();
  // The failed event still carries a full roster, so a handler that read on would fill the room.
  Emit("startMatchmaking", {{"status", false}, {"error", 503}, {"message", "満員です"}, {"initPlayers", Roster()}});
  StepUntilSeen("503: 満員です");
  EXPECT_TRUE(log.Has("Api Result Error: 503 満員です"));
  EXPECT_FALSE(Sees("武者101")) << "The room is not filled";
  EXPECT_FALSE(Sees("00:40")) << "Nor does its countdown run";
}

TEST_F(Connection, MalformedAndUnexpectedEventsAreLoggedAndTheClientGoesOn) {
  log.ExpectError("[InGame] OnStartPhase Event Exception: ");
  log.ExpectError("No such player, player id: 999");  // The replay's own line.
  log.ExpectError("Dont know what phase it is on countdown end ");
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();

  // A string where an object belongs, sent as a raw frame.
  GameServer().Send(R"(42["startPhase","not an object"])");
  Emit("startPhase", {{"status", true}, {"turnNumber", 1}, {"turn", "M"}});  // Before anyone is placed.
  // The entry names a player who is not in the match.
  Emit("move", {{"status", true}, {"turnNumber", 1}, {"turn", "M"}, {"movePlayers", {{{"id", 999}, {"x", 1}}}}});
  Emit("endCountdown", {{"status", true}, {"turn", "Z"}, {"turnNumber", 1}});
  Emit("somethingNew", {{"status", true}});
  // Long enough for the 2.3 seconds after which the startPhase without players still leads to its
  // startCountdown.
  StepSeconds(3);
  // The countdown that ended was of turn "Z", which is no move turn, so no move goes out.
  EXPECT_TRUE(Sent("move").empty());

  BeginFirstTurn("M");
  // One belongs to the startPhase without players, the other to the proper first turn.
  EXPECT_EQ(Sent("startCountdown").size(), 2u) << "The client still follows the turns";
}

TEST_F(Connection, EventsThatComeTooEarlyOrHalfEmptyLeaveTheRoomWorking) {
  log.AllowError("[InGame] ");  // Each handler's own line, for whatever it could not find yet.
  for (const char* reader : {"Json ERROR", "ERROR CLASS", "LAST CHECK KEY"}) log.AllowError(reader);
  log.AllowError("Dont know what phase it is on countdown end ");
  log.AllowError("No such player");
  Enter();
  AnswerRoomStatus();
  const char* turnEvents[] = {"startCountdown",  "preMove",    "endCountdown", "move",        "action",
                              "ready",           "startPhase", "hubratag",     "serverError", "startGameCountdown",
                              "endGameCountdown"};
  // Every event comes twice: first with its status alone, then with an array, a text and a null
  // where other types belong. The room is not filled yet, so there are no players to work on
  // either.
  for (const char* event : turnEvents) {
    Emit(event, {{"status", true}});
    Emit(event, {{"status", true}, {"turn", Json::array()}, {"turnNumber", "x"}, {"playerId", nullptr}});
    Step();
  }
  Emit("displayStatusChange", {{"statusChangeLogs", 7}});
  // Lets delayed work that the events may have started run out before the room is filled.
  StepSeconds(3);

  FillRoom();
  EXPECT_TRUE(Sees("武者201"));
  Tap("準備完了");
  EXPECT_EQ(LastSentText("ready"), R"({"playerId":101})");
  EndMatchmaking();
  EXPECT_EQ(Player::Instance()->Players.size(), 3u);
}

TEST_F(Connection, StatusChangesAreLoggedLineByLineWithoutAStatusCheck) {
  Enter();
  AnswerRoomStatus();
  // The event has no status field, yet its lines must be logged and not be taken for a failed
  // answer.
  Emit("displayStatusChange", {{"statusChangeLogs", {"毒が回った", "", "回復した"}}});
  StepSeconds(1);
  const auto& lines = log.Lines();
  const auto at = [&](std::string_view text) {
    return std::ranges::find_if(lines, [&](const auto& line) { return line.text == text; });
  };
  ASSERT_NE(at("毒が回った"), lines.end());
  // Both searches run over the same list, so the order of the positions is the order of logging.
  EXPECT_LT(at("毒が回った"), at("回復した"));
  EXPECT_FALSE(Sees("エラー"));
}

TEST_F(Connection, AfterTheGameSocketClosesItsErrorLeadsBackToMyPage) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  // Leaving the match loads the scene "Main"; an empty one is enough to see it arrive.
  Scenes().Register("Main", [](SceneObject&) {});
  GameServer().Close();
  StepUntilSeen("マイページに戻ります。");
  EXPECT_TRUE(Sees(kLostConnection));
  // The reopened socket must not take the message away: the way out is still its close button.
  GameServer().Accept();
  StepSeconds(1);
  EXPECT_TRUE(Sees(kLostConnection)) << "Reopening mends nothing";
  Tap("ErrorPopUp/Visible/Panel/Close");
  StepUntilScene("Main");
}

TEST_F(Connection, AGameServerThatCannotBeReachedIsReportedToo) {
  log.ExpectError("Socket error: ");  // Once, however often it fails.
  // The entry is made step by step here, so that the game socket is refused before it has ever
  // opened.
  Launch();
  support::InstallBundles();
  EnterRoom(kRoom);
  StepUntilScene("stage");
  Step(2);
  GameServer().Close("Connection refused");
  StepUntilSeen("マイページに戻ります。");
  // The request waits for the first opening, which never came.
  EXPECT_TRUE(Sent("roomStatus").empty());
}

TEST_F(Connection, TheEndOfTheGameForgetsTheMatchAndOpensTheResult) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();
  BeginFirstTurn("M");
  Scenes().Register("Main", [](SceneObject&) {});

  Emit("endGame", {{"status", true}, {"winnerId", 1}, {"redirectUri", "/group-battle/result"}});
  Step();
  // The stored match is gone one step after the event, before the result opens, so a restart
  // during the result finds no match to rejoin.
  EXPECT_FALSE(Prefs().HasKey("currentMatchInfo_ppkey"));
  EXPECT_FALSE(BattleLink::isStableConnection());
  EXPECT_TRUE(log.Has("finish!!{\"status\":true,\"winnerId\":1"));
  // The result follows a little later than the event; after 0.6 seconds its page is set and its
  // menu is open.
  StepSeconds(0.6);
  EXPECT_EQ(ShellLink::LoadPage(), "/group-battle/result");
  EXPECT_TRUE(MenuManager::Instance()->ResultMenu()->Object().IsActiveInScene());
  StepUntilScene("Main", 8);
  Step();
  EXPECT_FALSE(BattleLink::Instance()) << "A later tutorial must find no client";
  EXPECT_TRUE(GameServer().dropped && ChatServer().dropped) << "Both sockets close with the scene";
}

// The server may end the match while the player still chooses an action: nothing of the choice stays under the result.
const Image& InputDigit() { return *StageUI::Instance()->uiCountDown->Object().Get<Image>(); }
// A cell counts as lit while the renderer of its tile is enabled, so 0 means that no range is
// shown on the stage.
std::ptrdiff_t LitCells() {
  return std::ranges::count_if(StageUI::Instance()->AllPanelList,
                               [](const auto& panel) { return panel->tileRenderer->IsEnabled(); });
}

TEST_F(Connection, TheEndOfTheGameDuringTheInputTakesTheInputAway) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();
  BeginFirstTurn("A");
  // Digit, arrows and explanation are held by reference across the end of the game, which hides
  // them but keeps the objects.
  const auto& digit = InputDigit();
  const auto& arrows = FlickArrow::Instance()->Object();
  const auto litCells = LitCells;
  // A skill's explanation, over the attack's reach.
  Player::Instance()->UserPlayer->MyRightWeaponMaster = Master::Weapon{.name = "一閃"};
  MenuManager::Instance()->StatusMenu->OnPushRightSkillButton();
  StageUI::Instance()->ShowActionRange();
  const auto& explanation = *MenuManager::Instance()->StatusMenu->actionExplain;
  // Everything must be visible first; otherwise the checks after the end of the game would prove
  // nothing.
  ASSERT_TRUE(digit.IsEnabled() && arrows.IsActiveInScene() && explanation.IsActiveInScene());
  ASSERT_GT(litCells(), 0);

  Emit("endGame", {{"status", true}, {"winnerId", 2}, {"redirectUri", "/group-battle/result"}});
  StepSeconds(1);
  EXPECT_FALSE(digit.IsEnabled());
  EXPECT_FALSE(arrows.IsActiveInScene());
  EXPECT_FALSE(explanation.IsActiveInScene());
  EXPECT_EQ(litCells(), 0);
  EXPECT_TRUE(MenuManager::Instance()->ResultMenu()->Object().IsActiveInScene());
}

// Without its server the turn cannot go on: under the message, the count, the lit cells and the match's clock stop.
TEST_F(Connection, ALostConnectionDuringTheInputStopsItsCountAndTheClock) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();
  BeginFirstTurn("M");
  const Text& clock = *MenuManager::Instance()->HeaderMenu->timeCount->timeText;
  ASSERT_TRUE(InputDigit().IsEnabled());
  ASSERT_GT(LitCells(), 0);

  GameServer().Close();
  StepUntilSeen("マイページに戻ります。");
  // A copy of the text, so that the later comparison is with what the clock showed when the
  // message appeared.
  const std::string stoppedAt = clock.GetText();
  // A running clock would have moved on by three seconds.
  StepSeconds(3);
  EXPECT_FALSE(InputDigit().IsEnabled());
  EXPECT_EQ(LitCells(), 0);
  EXPECT_EQ(clock.GetText(), stoppedAt);
  EXPECT_TRUE(Sees(kLostConnection));
}

TEST_F(Connection, AnUnreadableEndOfTheGameLeadsBackToMyPage) {
  log.ExpectError("The end of the game could not be read: ");
  log.AllowError("Json ERROR");
  log.AllowError("ERROR CLASS : NetworkData.EndGameEvent");
  log.AllowError("LAST CHECK KEY : status");
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();
  BeginFirstTurn("M");
  // The status is a text where a boolean belongs. The message must still appear and the stored
  // match must still be forgotten, or the client would be left in a match that is over.
  Emit("endGame", {{"status", "7"}, {"winnerId", 1}, {"redirectUri", "/group-battle/result"}});
  Step(2);
  EXPECT_TRUE(Sees(kLostConnection));
  EXPECT_FALSE(Prefs().HasKey("currentMatchInfo_ppkey"));
}

TEST_F(Connection, AnEmptyEntryInTheListsOfATurnIsPassedOver) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();
  BeginFirstTurn("M");
  Emit("endCountdown", {{"status", true}, {"turn", "M"}, {"turnNumber", 1}});
  Step();
  // The null comes first, so the user's entry is reached only if the loop goes on past it.
  const Json moved = {nullptr, {{"id", kUser}, {"x", 1}, {"y", 4}, {"hp", 1000}, {"ep", 0}}};
  Emit("move", {{"status", true}, {"turnNumber", 1}, {"turn", "M"}, {"movePlayers", moved}});
  // Waits until the move has been played and the client asks for the next phase; the next list
  // goes in at that point.
  SecondsUntilSent("startPhase");
  const Json synced = {nullptr, Sync(kUser, 1, 4)};
  Emit("startPhase", {{"status", true}, {"turnNumber", 2}, {"turn", "A"}, {"syncPlayers", synced}});
  SecondsUntilSent("startCountdown");
  // A null that slipped through to a later step would show here as a logged exception.
  EXPECT_EQ(std::ranges::count_if(log.Lines(), [](const auto& line) { return line.text.starts_with("Exception: "); }),
            0);
}

TEST_F(Connection, AFailedEndOfTheGameStillForgetsTheMatchButOpensNoResult) {
  Enter();
  AnswerRoomStatus();
  FillRoom();
  EndMatchmaking();
  Emit("endGame", {{"status", false}, {"error", 500}, {"message", "集計に失敗しました"}});
  StepUntilSeen("500: 集計に失敗しました");
  // A good end sets its page within 0.6 seconds, so after one second an empty page means that no
  // result will open.
  StepSeconds(1);
  EXPECT_FALSE(Prefs().HasKey("currentMatchInfo_ppkey"));
  EXPECT_TRUE(ShellLink::LoadPage().empty());
}

}  // namespace
