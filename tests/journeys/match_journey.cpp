/*
 * Plays matches against the dev server, from the lobby page through the matching room, the
 * countdown and the turns to the result page. The server stops at the points listed in matchHolds,
 * and a test waits for such a hold, looks or acts, then releases it; this keeps client and server
 * in step without guessing at times. Many checks set what the client shows against the server's
 * own record of the match. One test adds a second client as a child process, steered by a script
 * and read through its output.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/presentation/all_time_count_down.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/result_menu_presenter.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/ui_count_down.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/vexa_settings.h"
#include "gear/popups/skill_effect_presenter.h"
#include "realtime/matching/character_information_pop_up.h"
#include "realtime/matching/matching_menu_presenter.h"
#include "realtime/matching/participant_information_display.h"
#include "support/child_process.h"
#include "support/folders.h"
#include "support/journey/journey.h"

namespace {

using engine::Json;

// The hundreds give the side and the rest the slot, counted from 1: 101 is the first on the left,
// 201 the first on the right.
constexpr int kUser = 101;
constexpr int kEnemyLeader = 201;

// A match that goes at the test's pace: no waiting of the server's own, and no bot that talks.
class MatchJourney : public journey::Journey {
 protected:
  // These switches must be in place before the room is entered. A test that also has to stop at
  // the countdown posts its own matchHolds at its start.
  MatchJourney() {
    Server().Post("switches", {{"matchPace", 0},
                               {"matchSeed", 1},
                               {"matchBotsChat", false},
                               {"matchHolds", Json::array({"matching", "input"})}});
  }

  // As a player does: from my page to the lobby page, and its button into a room, until the room is full.
  void EnterFromThePage(std::string_view button = "#enter") {
    // The page button decides the room: "#enter" by default, "#shared" for the one that two
    // players join. On return each slot has its player's data and can be read.
    LaunchToMain();
    Tap("#go-battle");
    Tap(button);
    WaitForScene("stage");
    WaitUntil(IsRoomFull, "ten participants in the room");
  }

  // Each call fetches the state anew. Keep one result where several values must belong to the same
  // moment.
  Json Match() { return Server().Get("match"); }
  void WaitForHold(std::string_view hold) {
    WaitUntil([&] { return Match().at("heldAt") == hold; }, fmt::format("the match to hold at \"{}\"", hold));
  }
  // Waits for the hold first, so the advance cannot come before the match has stopped there. The
  // hold must therefore be listed in matchHolds.
  void Release(std::string_view hold) {
    WaitForHold(hold);
    Server().Post("match/advance", Json::object());
  }
  // What the chat server carries to every client of the room.
  void Say(int playerId, int groupId, const std::string& message) {
    // Group 0 speaks to the whole room, addressed by the match's hash; another group is addressed
    // by its own number as text, so 2 becomes "2". The matching room's menu is read for the last
    // field and must still exist.
    Server().Post("emit", {{"socket", "chat"},
                           {"event", "sendMessage"},
                           {"data",
                            {{"playerId", playerId},
                             {"groupId", groupId},
                             {"message", message},
                             {"roomId", groupId == 0 ? Match().at("hash") : Json(std::to_string(groupId))},
                             {"free", MenuManager::Instance()->MatchingMenu->Object().IsActiveInScene()}}}});
  }

  // Use it only while the room is open: the menu is gone once the match begins.
  static MatchingMenuPresenter& Room() { return *MenuManager::Instance()->MatchingMenu; }
  static bool IsRoomFull() {
    const auto& menu = MenuManager::Instance()->MatchingMenu;
    // Polled from the moment the scene is up, when the menu may not have been made.
    if (!menu) return false;
    for (const auto& slots : {menu->redParticipants, menu->blueParticipants}) {
      for (const auto& slot : slots) {
        if (!slot->isPlayerDataSet) return false;
      }
    }
    return true;
  }
  // 102 gives red slot 1 and 205 blue slot 4, counted from 0. An id without a slot throws from
  // at().
  static ParticipantInformationDisplay& Slot(int id) {
    const auto& slots = id / 100 == 1 ? Room().redParticipants : Room().blueParticipants;
    return *slots.at(id % 100 - 1);
  }
  // 204 gives "Players/Right4": the names count from 1, unlike the lists.
  static std::string SlotPath(int id) {
    return fmt::format("Players/{}{}", id / 100 == 1 ? "Left" : "Right", id % 100);
  }
  // Turns the grid's marked cells into offsets from its centre, the form in which weapons give
  // their reach. Row 0 has the highest y: the cell one row before and one column after the centre
  // becomes {1, 1}. The result runs row by row, so compare it without regard to order.
  static std::vector<Position> Marked(const SkillEffectPresenter& grid) {
    std::vector<Position> marked;
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
      for (std::size_t cell = 0; cell < grid.rows[row]->cells.size(); ++cell) {
        if (grid.rows[row]->cells[cell]->color == SkillRowPresenter::kMarked) {
          marked.push_back({static_cast<int>(cell) - SkillEffectPresenter::kReach,
                            SkillEffectPresenter::kReach - static_cast<int>(row)});
        }
      }
    }
    return marked;
  }
  // How often the count's beep begins within that much game time, looking at every frame.
  int BeepsWithin(float seconds) {
    int beeps = 0;
    bool wasHeard = false;
    // Thirty frames make a second here, so 5.5 seconds are 165 looks. A beep counts at the frame
    // where it becomes audible after a silent one, so one that lasts several frames still counts
    // once.
    for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
      const bool isHeard = std::ranges::any_of(
          Heard(), [](const std::string& clip) { return clip.find("se_47_count_down") != std::string::npos; });
      beeps += isHeard && !wasHeard;
      wasHeard = isHeard;
      Frames(1);
    }
    return beeps;
  }
  // The clips that can be heard now.
  static std::vector<std::string> Heard() {
    std::vector<std::string> names;
    for (const auto& source : engine::FindComponents<engine::AudioSource>()) {
      if (source->IsPlaying() && !source->IsMuted() && source->Volume() > 0 && source->Clip()) {
        names.push_back(source->Clip()->Name());
      }
    }
    return names;
  }
  // Once the move input is open, taps a free cell beside the user's, and gives it once the stage input has it.
  Position MoveAside() {
    // The server may reach the hold before the client opens its input, so both are waited for.
    WaitForHold("input");
    WaitUntil([] { return BattleLink::Turns().clientPhase == GroupBattlePhase::StartCountdown; }, "the move input");
    Seconds(0.5f);  // The camera comes to rest over the cells that can be reached.
    const Position goal = FreeCellBeside(Player::Instance()->Players.at(Player::PlayerId())->RealPosition);
    const Panel& cell = *StageBuilder::Instance()->GetPanel(goal);
    // Right only while the camera rests, since the tap goes to the screen point worked out here.
    const auto point = engine::Camera::Main()->WorldToScreen(cell.Object().Position());
    Tap(platform::Vec2(point.x, point.y));
    // Proves that the tap hit the cell before the caller lets the match go on with
    // Release("input").
    WaitUntil([&] { return StageUI::Instance()->selectedPanel.Get() == &cell; }, "the chosen cell");
    return goal;
  }
  // Tries the neighbours in a fixed order: from {3, 4} that is {4, 4}, {3, 3}, {3, 5} and {2, 4}.
  // A cell will do if it has a panel, no obstacle, plain ground or no panel information, and no
  // fighter on it. If none will do, it throws.
  static Position FreeCellBeside(Position from) {
    for (const Position step : {Position{1, 0}, {0, -1}, {0, 1}, {-1, 0}}) {
      const Position cell{from.x + step.x, from.y + step.y};
      const auto panel = StageBuilder::Instance()->GetPanel(cell);
      const bool isPlain =
          panel && !panel->obstacle && (!panel->panelInfo || panel->panelInfo->code == Panel::kPlainCode);
      if (!isPlain) continue;
      const auto& players = Player::Instance()->Players;
      if (std::ranges::none_of(players, [&](const auto& p) { return p.second->RealPosition == cell; })) return cell;
    }
    throw std::runtime_error("the user is hemmed in");
  }
  Json Fighter(const Json& match, int id) { return match.at("fighters").at(std::to_string(id)); }
  // Where this client shows every fighter, against where the server has them.
  void ExpectTheServersPlaces() {
    // One snapshot serves the whole loop. Call it while the match is held, so that neither side
    // moves in between.
    const Json match = Match();
    for (const auto& [id, fighter] : match.at("fighters").items()) {
      EXPECT_EQ(Player::Instance()->Players.at(std::stoi(id))->RealPosition,
                (Position{fighter.at("x"), fighter.at("y")}))
          << id;
    }
  }
  // The hit points that this client shows against the server's, for every fighter.
  void ExpectTheServersHitPoints() {
    const Json match = Match();
    for (const auto& [id, fighter] : match.at("fighters").items()) {
      EXPECT_EQ(Player::Instance()->Players.at(std::stoi(id))->hp, fighter.at("hp")) << id;
    }
  }
};

TEST_F(MatchJourney, TheRoomFillsCountsDownAndTakesTheReadyTap) {
  EnterFromThePage();
  EXPECT_THAT(Heard(), testing::Contains(testing::HasSubstr("bgm_01_mypage_prepro")));
  const auto shown = [] { return Room().countdownTimer->timeText->GetText(); };
  WaitUntil([&] { return !shown().empty(); }, "the countdown");
  const std::string before = shown();
  Seconds(2);
  EXPECT_LT(shown(), before);
  EXPECT_EQ(Slot(kUser).isReady->sprite, Slot(kUser).notReadySprite);
  Shot("match-room");

  Tap("準備完了");
  WaitUntil([] { return Slot(kUser).isReady->sprite == Slot(kUser).readySprite; }, "the user's ready mark");
  EXPECT_FALSE(Room().isReadyButton->Object().IsActiveInScene());
  Shot("match-room-ready");
}

TEST_F(MatchJourney, ASlotTellsOfItsParticipantAndOnlyOfThatOne) {
  EnterFromThePage();
  // One window serves the slots of both sides, so this reference stays good when the enemy's slot
  // is opened below.
  const CharacterInformationPopUp& popUp = *Slot(kUser).userInfo->window;
  Tap(SlotPath(kUser));
  WaitFor("武将情報");
  EXPECT_EQ(popUp.nameLabel->GetText(), Slot(kUser).characterName->GetText());
  EXPECT_THAT(Marked(*popUp.rightSkillEffectDisplay), testing::Not(testing::IsEmpty()));
  WaitForQuiet();  // The weapons' and cards' pictures.
  Shot("match-participant");
  for (const auto& [tab, shot] : {std::pair{"冠スキル", "crowns"}, {"加護", "protections"}, {"相棒", "buddy"}}) {
    Tap(tab);
    Seconds(0.5f);
    Shot(fmt::format("match-participant-{}", shot));
  }
  Tap("装備");

  Tap("ParticipantPopUp/Panel/Close");
  WaitForGone("武将情報");
  Tap(SlotPath(kEnemyLeader));
  WaitFor("武将情報");
  const auto& enemy = *Slot(kEnemyLeader).userInfo->information;
  EXPECT_EQ(popUp.nameLabel->GetText(), Slot(kEnemyLeader).characterName->GetText());
  std::vector<Position> expected;
  for (const Position& cell : enemy.rightSkillWeapon->effectablePositions.OrEmpty()) {
    // The grid shows offsets up to kReach in each direction; cells beyond it cannot be marked and
    // are left out of the expected ones.
    if (std::abs(cell.x) <= SkillEffectPresenter::kReach && std::abs(cell.y) <= SkillEffectPresenter::kReach) {
      expected.push_back(cell);
    }
  }
  EXPECT_THAT(Marked(*popUp.rightSkillEffectDisplay), testing::UnorderedElementsAreArray(expected));
}

TEST_F(MatchJourney, PhrasesTextAndStampsShowInTheSlotsAndMuteSilencesTheOtherSide) {
  EnterFromThePage();
  MatchingChatText& bubble = *Slot(kUser).chatText;
  Tap("こんにちは〜");
  WaitUntil([&] { return bubble.textObject->GetText() == "こんにちは〜"; }, "the greeting in the user's bubble");
  // Yellow marks a line to the whole room; the team line further down is blue.
  EXPECT_EQ(bubble.messageBg->sprite, bubble.yellowBg);
  Shot("match-chat-world");

  // Long lines of others, each in its slot's bubble, read on two rows at the size of other texts, clear of the plate of
  // the slot behind and not past the speaker's own plate towards the face.
  const std::pair<int, const char*> lines[] = {{kUser + 1, "よろしくお願いします、上から攻めますね"},
                                               {kEnemyLeader + 4, "お手柔らかにお願い申し上げます、いざ尋常に勝負"}};
  for (const auto& [speaker, line] : lines) Say(speaker, 0, line);
  WaitFor("お手柔らかにお願い申し上げます");
  WaitFor("上から攻");
  for (const auto& [speaker, line] : lines) {
    const Rect balloon = engine::ScreenRectOf(Slot(speaker).chatText->messageBg->Object());
    // The slot behind is the one numbered before the speaker's: 101 for 102, and 204 for 205. A
    // speaker in a side's first slot has none, and the lookup would throw.
    const Rect plateBehind = engine::ScreenRectOf(*Slot(speaker - 1).characterName->Object().Parent());
    const Rect plate = engine::ScreenRectOf(*Slot(speaker).characterName->Object().Parent());
    EXPECT_TRUE(balloon.Intersection(plateBehind).IsEmpty()) << speaker;
    const bool isLeft = speaker / 100 == 1;
    // Half a pixel of tolerance is allowed. The right side mirrors the left, so there the right
    // edges are compared.
    EXPECT_TRUE(isLeft ? balloon.x >= plate.x - 0.5f : balloon.Max().x <= plate.Max().x + 0.5f) << speaker;
    EXPECT_GE(Slot(speaker).chatText->textObject->FittedSize(), 20) << speaker;
    EXPECT_GE(Slot(speaker).chatText->textObject->LetterArea().height, 40) << speaker << " on two rows";
  }
  Shot("match-chat-lines");

  Seconds(1.1f);
  Tap("Input/Field");
  Type("右翼は任せよ");
  Tap("送信");
  WaitUntil([&] { return bubble.textObject->GetText() == "右翼は任せよ"; }, "the team line in the user's bubble");
  EXPECT_EQ(bubble.messageBg->sprite, bubble.blueBg);

  Seconds(1.1f);
  Tap("スタンプ");
  Tap("Lines2/Stamp(Clone)");
  WaitUntil([&] { return bubble.img->Object().IsActiveInScene(); }, "the stamp in the user's bubble");
  Shot("match-chat-stamp");

  Tap("MatchingChatMenu/Mute");
  // The enemy's line goes first. Once the ally's later line is in sight, the enemy's would have
  // been too, so its absence shows the mute at work and not mere delay.
  Say(kEnemyLeader, 0, "臆したか");
  Say(kUser + 1, 0, "怯むな");
  WaitFor("怯むな");
  EXPECT_FALSE(Sees("臆したか"));
  Tap("MatchingChatMenu/Mute");
  Say(kEnemyLeader, 0, "掛かって参れ");
  WaitFor("掛かって参れ");
}

TEST_F(MatchJourney, AMatchRunsFromTheRoomThroughAMoveAndAnActionToTheResultPage) {
  Server().Post("switches", {{"matchHolds", Json::array({"matching", "countdown", "input"})}});
  EnterFromThePage();
  Tap("準備完了");
  Release("matching");
  WaitUntil([] { return !MenuManager::Instance()->MatchingMenu; }, "the room's end");
  WaitForHold("countdown");
  EXPECT_EQ(BeepsWithin(5.5f), 5);
  Shot("match-countdown");
  Release("countdown");
  WaitForHold("input");
  EXPECT_THAT(Heard(), testing::Contains(testing::HasSubstr("BGM_007_wars_Master")));
  ASSERT_EQ(Match().at("turn"), "M");
  Shot("match-move-turn");

  const Position goal = MoveAside();
  Release("input");
  // Both values are needed: right after the release the state may still tell of the old hold, with
  // turn "M".
  WaitUntil([&] { return Match().at("turn") == "A" && Match().at("heldAt") == "input"; }, "the action turn");
  EXPECT_EQ(Fighter(Match(), kUser).at("x"), goal.x);
  EXPECT_EQ(Fighter(Match(), kUser).at("y"), goal.y);
  EXPECT_EQ(Player::Instance()->Players.at(kUser)->RealPosition, goal);
  Shot("match-action-turn");

  Release("input");
  WaitUntil([&] { return Match().at("turn") == "M" && Match().at("heldAt") == "input"; }, "the next move turn");
  ExpectTheServersHitPoints();

  Server().Post("match/end", {{"outcome", "win"}});
  WaitUntil(
      [] {
        // Nothing in this chain need exist yet while it is polled, so each link is tested before
        // the next is used.
        const auto menus = MenuManager::Instance();
        return menus && menus->ResultMenu() && menus->ResultMenu()->Object().IsActiveInScene();
      },
      "the result");
  Seconds(1);
  Shot("match-result");
  WaitForScene("Main");
  WaitFor("勝利");
  Shot("match-result-page");
}

// A match that ends while its start is still counted leaves nothing of the count over its result.
TEST_F(MatchJourney, AMatchThatEndsDuringTheStartsCountShowsOnlyItsResult) {
  Server().Post("switches", {{"matchHolds", Json::array({"matching", "countdown"})}});
  EnterFromThePage();
  Tap("準備完了");
  Release("matching");
  WaitForHold("countdown");
  const auto beats = [] {
    int count = 0;
    engine::VisitActiveObjects([&](engine::SceneObject& object) { count += object.name == "Beat"; });
    return count;
  };
  // The count must have been on display, or finding none of it at the end would prove nothing.
  WaitUntil([&] { return beats() > 0; }, "the count");
  Seconds(2);
  Server().Post("match/end", {{"outcome", "loss"}});
  WaitUntil(
      [] {
        const auto menus = MenuManager::Instance();
        return menus && menus->ResultMenu() && menus->ResultMenu()->Object().IsActiveInScene();
      },
      "the result");
  EXPECT_EQ(beats(), 0);
  Seconds(2);
  Shot("match-lost-in-the-count");
}

TEST_F(MatchJourney, ALostServerShowsTheErrorWhoseButtonLeadsToMyPage) {
  // The stopped server breaks the open connections, and the errors that this logs must not fail
  // the test.
  log.AllowError("Socket error");
  log.AllowError("Webview");
  EnterFromThePage();
  Release("matching");
  WaitForHold("input");
  Server().Stop();
  WaitFor("マイページに戻ります。");
  // Under the message the turn stands still: the input's count is gone and the match's clock keeps its time.
  const Text& clock = *MenuManager::Instance()->HeaderMenu->timeCount->timeText;
  const std::string stoppedAt = clock.GetText();
  Seconds(2);
  EXPECT_FALSE(StageUI::Instance()->uiCountDown->Object().Get<Image>()->IsEnabled());
  EXPECT_EQ(clock.GetText(), stoppedAt);
  Shot("match-lost-server");
  Tap("OK");
  WaitForScene("Main");
}

TEST_F(MatchJourney, SoundSwitchedOffOnAPageStaysOffInTheRoomAndTheBattleAfterARestart) {
  Server().Post("switches", {{"matchHolds", Json::array({"matching", "countdown", "input"})}});
  LaunchToMain();
  // Music must be heard first, so that the silence later comes from the switch.
  WaitUntil([] { return !Heard().empty(); }, "the town's music");
  Tap("#go-settings");
  Tap("#sound-off");
  WaitUntil([] { return Heard().empty(); }, "silence");

  // Launches the app a second time, so the switch must have been kept across the restart.
  EnterFromThePage();
  Seconds(1);
  EXPECT_THAT(Heard(), testing::IsEmpty()) << "The room";
  Release("matching");
  WaitForHold("countdown");
  Seconds(5);
  Release("countdown");
  WaitForHold("input");
  EXPECT_THAT(Heard(), testing::IsEmpty()) << "The battle";
}

// Another player, in a game of its own with a data folder of its own, who follows the script through the driver and
// tells what it saw.
class SecondPlayer {
 public:
  SecondPlayer(const support::DevServer& server, const std::string& script) {
    const auto file = folder_.Path() / "script";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the game reads it.
    std::ofstream(file) << script;
    // exec puts the game in the shell's place, so the child process is the game itself. The quotes
    // keep paths with spaces whole.
    const std::string command =
        fmt::format("exec '{}' --server {} --game-port {} --chat-port {} --data-dir '{}' < '{}'",
                    (support::BuildFolder() / "vexa-drive").string(), server.Host(), server.GamePort(),
                    server.ChatPort(), (folder_.Path() / "data").string(), file.string());
    game_.emplace(std::vector<std::string>{"/bin/sh", "-c", command});
  }

  // Its lines until one holds `piece`, which is the last.
  std::vector<std::string> ReadUntil(std::string_view piece) {
    // Lines are taken off the output for good: a later call goes on after the last one returned.
    // Output that ends early throws.
    std::vector<std::string> lines;
    while (const auto line = game_->ReadLine()) {
      lines.push_back(*line);
      if (line->find(piece) != std::string::npos) return lines;
    }
    throw std::runtime_error(fmt::format("the second player ended without \"{}\"", piece));
  }

 private:
  // Declared before the game, so it is destroyed after it: the script and the data folder outlast
  // the process handle.
  support::TemporaryFolder folder_;
  std::optional<support::ChildProcess> game_;
};

// The text that a dump shows at the end of that path.
std::string Shown(const std::vector<std::string>& dump, std::string_view path) {
  // The first line that ends with the path decides; the text runs from its first quote to its
  // last, so quotes inside it survive. No such line gives an empty string.
  for (const std::string& line : dump) {
    if (!line.ends_with(path)) continue;
    const auto open = line.find('"');
    return line.substr(open + 1, line.rfind('"') - open - 1);
  }
  return {};
}

// The second player's dump shows the server's castles, and the hit points of the fighter that it plays.
void ExpectTheServersValuesIn(const std::vector<std::string>& seen, const Json& match) {
  // Group 1 is shown in blue and group 2 in red; a castle at 350 of 400 must read "350/400".
  for (const auto& [side, groupId] : {std::pair{"Blue", "1"}, {"Red", "2"}}) {
    const Json& castle = match.at("castles").at(groupId);
    EXPECT_EQ(Shown(seen, fmt::format("Header/{}/Castle/Gauge/Numbers/Value", side)),
              fmt::format("{}/{}", castle.at("hp").get<int>(), castle.at("maxHp").get<int>()))
        << side;
  }
  const std::string partnerName = Shown(seen, "StatusMenu/PlayerInfo/Name");
  const auto& fighters = match.at("fighters");
  const auto partnerEntry = std::ranges::find_if(fighters, [&](const Json& f) { return f.at("name") == partnerName; });
  // The fighter is found by the name on display. Without a match this returns from the helper
  // only, and the calling test goes on.
  ASSERT_NE(partnerEntry, fighters.end()) << partnerName;
  const Json& partner = *partnerEntry;
  EXPECT_EQ(Shown(seen, "StatusMenu/PlayerInfo/Hp/Slot/Gauge/Numbers/Value"),
            fmt::format("{}/{}", partner.at("hp").get<int>(), partner.at("maxHp").get<int>()))
      << engine::Join(seen, "\n");
}

TEST_F(MatchJourney, TwoPlayersShareARoomHearEachOtherSeeTheMovesAndAgreeOnHitPoints) {
  Server().Post("switches", {{"matchHolds", Json::array({"matching", "countdown", "input"})}});
  // The second game starts first and works through its script alone. It answers after it has read
  // the first line from here, and dumps its screen after reading "いざ勝負".
  SecondPlayer second(Server(), R"(patience 240
room shared
wait 共に参ろう
tap Input/Field
type 承知した
tap 送信
wait いざ勝負
dump
shot match-second-player
wait-scene Main
)");
  EnterFromThePage("#shared");
  Tap("Input/Field");
  Type("共に参ろう");
  Tap("送信");
  WaitFor("承知した");
  Shot("match-two-players-room");

  Release("matching");
  WaitForHold("countdown");
  Seconds(5);
  Release("countdown");
  const Position goal = MoveAside();
  Release("input");
  WaitUntil([&] { return Match().at("turn") == "A" && Match().at("heldAt") == "input"; }, "the action turn");
  Release("input");
  WaitUntil([&] { return Match().at("turn") == "M" && Match().at("heldAt") == "input"; }, "the next move turn");

  Seconds(1.1f);
  Tap("ChatInput/Field");
  Type("いざ勝負");
  Tap("ChatInput/Send");
  // The shot is the script's step after the dump, so the lines up to its name contain the dump.
  const std::vector<std::string> seen = second.ReadUntil("match-second-player");
  // The match is still held at "input", so the state is the one that the dump showed.
  const Json match = Match();
  const Json moves = Server().Get("events?event=move");
  EXPECT_TRUE(std::ranges::any_of(moves, [&](const Json& move) {
    const Json& data = move.at("data");
    return data.at("playerId") == Player::PlayerId() && (Position{data.at("x"), data.at("y")}) == goal;
  })) << moves;
  ExpectTheServersPlaces();
  ExpectTheServersHitPoints();
  ExpectTheServersValuesIn(seen, match);

  Server().Post("match/end", {{"outcome", "win"}});
  WaitForScene("Main");
  WaitFor("勝利");
}

}  // namespace
