/*
 * Tests the waiting room before a match: its participant slots, ready button, chat bubbles and tab
 * of set phrases. Each test enters the room, answers its status and lists players with
 * "startMatchmaking"; without that list the slots have nobody to show. Room events come from the
 * game server and chat lines from the chat server, and the results are read from the presenter
 * reached through MenuManager. The phrases are requested over HTTP, so a test that wants another
 * answer sets it before entering.
 */
#include <nlohmann/json.hpp>

#include "battle/presentation/menu_manager.h"
#include "engine/render/canvas.h"
#include "engine/render/decorative_motion.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/vexa_settings.h"
#include "realtime/match_test.h"
#include "realtime/matching/matching_menu_presenter.h"
#include "realtime/matching/participant_information_display.h"

using engine::Json;

namespace {

class MatchingRoom : public MatchTest {
 protected:
  MatchingRoom() {
    // One phrase fits its button, one is longer than ten characters, and one has an emoji as its
    // tenth character. That emoji takes UTF-16 units ten and eleven, so a plain cut after ten
    // units would split it.
    phone.http.Answer(kSetPhrases,
                      R"({"freeChat": [{"message": "本日もよろしく"}, {"message": "十文字を超える長い定型文です"},
                       {"message": "九文字の定型文です🌸長い"}]})");
  }
  MatchingMenuPresenter& Room() const { return *MenuManager::Instance()->MatchingMenu; }
  ParticipantInformationDisplay& Slot(int id) const {
    // Id 102 is the red slot at index 1 and 201 the blue slot at index 0. An order beyond the
    // slots makes at() throw.
    const auto& slots = id / 100 == 1 ? Room().redParticipants : Room().blueParticipants;
    return *slots.at(id % 100 - 1);
  }
  // Unlike FillRoom, this sends no "initGroups" and lets the test choose the players.
  void List(const Json& players, std::string_view matchType = "personal") {
    Emit("startMatchmaking",
         {{"status", true}, {"matchSecondsLeft", 40}, {"matchTypeCode", matchType}, {"initPlayers", players}});
    Step();
  }
  // Into a listed room, on the chat's tab of set phrases.
  void OpenTheSetPhrases() {
    Enter();
    AnswerRoomStatus();
    List(Roster());
    StepSeconds(1);
    Tap("Tab3");
  }
  static Json Team(int groupId, int count) {
    Json team = Json::array();
    for (int order = 1; order <= count; ++order) team.push_back(Fighter(groupId * 100 + order, 0, order));
    return team;
  }
  // With groupId 0 the line is for the whole room; a team's id makes it a line for that team
  // alone. The message goes through the chat server's socket, so Emit, which speaks for the game
  // server, cannot be used.
  void Say(int playerId, int groupId, const std::string& message) {
    ChatServer().Emit(
        "sendMessage",
        Json({{"playerId", playerId}, {"groupId", groupId}, {"message", message}, {"roomId", kRoom}, {"free", true}})
            .dump());
    Step(2);
  }
};

TEST_F(MatchingRoom, TheReadyButtonWaitsForTheTeamsThatTheMatchTypeNeeds) {
  struct Case {
    const char* matchType;
    bool bothTeams;
    bool canStart;
  };
  const Case cases[] = {
      {"personal", false, true}, {"in_team_personal", false, true}, {"team", false, false}, {"team", true, true}};
  for (const auto& [matchType, bothTeams, canStart] : cases) {
    Enter();
    AnswerRoomStatus();
    // Both lists hold two players, so only their split over the teams can change the result.
    List(bothTeams ? Json{Fighter(kUser, 0, 4), Fighter(kEnemy, 10, 4)} : Team(1, 2), matchType);
    EXPECT_EQ(Room().isReadyButton->IsInteractable(), canStart) << matchType;
    EXPECT_EQ(Room().readyOnImage->Object().IsActiveInScene(), canStart) << matchType;
  }
}

TEST_F(MatchingRoom, TheTenthParticipantBringsTheReadyToBattleMessage) {
  Enter();
  AnswerRoomStatus();
  // Five red and four blue make nine, one short of the message; 205 then takes the fifth blue
  // place.
  Json nine = Team(1, 5);
  for (const Json& blue : Team(2, 4)) nine.push_back(blue);
  List(nine);
  EXPECT_FALSE(Room().readyToBattleMessage->Object().IsActiveInScene());
  Json ten = nine;
  ten.push_back(Fighter(205, 10, 5));
  List(ten);
  EXPECT_TRUE(Room().readyToBattleMessage->Object().IsActiveInScene());
}

TEST_F(MatchingRoom, SlotsFillAndStayAndEveryReadyEventMarksItsSender) {
  Enter();
  AnswerRoomStatus();
  Json players = Roster();
  players[1]["isReady"] = true;
  // The name consists of emoji only, and nothing of it is left on the label.
  players[2]["name"] = "\U0001F5E1\U0001F3EF";
  List(players);
  EXPECT_TRUE(Sees("武者101"));
  EXPECT_EQ(Slot(kAlly).isReady->sprite, Slot(kAlly).readySprite);
  EXPECT_EQ(Slot(kUser).isReady->sprite, Slot(kUser).notReadySprite);
  EXPECT_EQ(Slot(kEnemy).characterName->GetText(), "");

  List(Json::array({Fighter(kUser, 0, 4)}));
  EXPECT_TRUE(Sees("武者102")) << "A room update never empties a slot";

  // The flag is false on purpose: the event's arrival marks the player, whatever "isReady" says.
  Emit("ready", {{"status", true}, {"playerId", kEnemy}, {"isReady", false}});
  Step();
  EXPECT_EQ(Slot(kEnemy).isReady->sprite, Slot(kEnemy).readySprite);

  log.ExpectError("[InGame] OnReady Event Exception: ");
  // No slot holds player 999, so the update fails and has to end in the log, not in a crash.
  Emit("ready", {{"status", true}, {"playerId", 999}, {"isReady", true}});
  Step();
  EXPECT_TRUE(log.Has("[MatchingMenuPresenter] Warning: UpdateMachingStatus Exception: "));
}

TEST_F(MatchingRoom, AParticipantWithoutAPlaceStopsTheUpdateThereAndThoseBeforeStay) {
  log.ExpectError("[InGame] OnStartMatchmaking Event Exception: ");
  Enter();
  AnswerRoomStatus();
  // A team has five places, so order 6 finds none. The stray stands between two valid players to
  // show that the one before it is placed and the one after it is not.
  Json stray = Fighter(106, 0, 8);
  stray["groupOrder"] = 6;
  List({Fighter(kUser, 0, 4), stray, Fighter(kEnemy, 10, 4)});
  EXPECT_TRUE(Sees("武者101"));
  EXPECT_FALSE(Sees("武者201")) << "Listed after the stray";
  List(Roster());
  EXPECT_TRUE(Sees("武者201")) << "The next update places everyone";
}

TEST_F(MatchingRoom, TheReadyTapSendsReadyAndTheButtonDoesNotComeBack) {
  Enter();
  AnswerRoomStatus();
  List(Roster());
  EXPECT_TRUE(engine::DecorativeMotion::IsShown()) << "the room waits for the player";
  Tap("準備完了");
  // The text is compared as it went on the wire, so an id sent as a string would fail here.
  EXPECT_EQ(LastSentText("ready"), R"({"playerId":101})");
  EXPECT_FALSE(CanTap("準備完了"));
  EXPECT_FALSE(engine::DecorativeMotion::IsShown()) << "what follows needs every frame";
  // A room update can switch the button on, so one is sent after the tap to show that it no longer
  // does.
  List(Roster());
  EXPECT_FALSE(Room().readyOnImage->Object().IsActiveInScene());
  EXPECT_FALSE(CanTap("準備完了"));
}

TEST_F(MatchingRoom, ABubbleBreaksLongLinesIntoRowsOfFifteen) {
  Enter();
  AnswerRoomStatus();
  List(Roster());
  const std::string fifteen = "いろはにほへとちりぬるをわかよ";
  // Fifteen characters stay on one row, and thirty give two rows without a trailing break. In the
  // emoji case fourteen characters come first, so the emoji would take units 15 and 16; the row
  // ends early, after the fourteenth.
  const std::pair<std::string, std::string> cases[] = {
      {fifteen, fifteen},
      {fifteen + "た", fifteen + "\nた"},
      {fifteen + "たれそつね", fifteen + "\nたれそつね"},
      {fifteen + fifteen, fifteen + "\n" + fifteen},
      // A character that needs two units is never cut in half.
      {"いろはにほへとちりぬるをわか\U0001F338よ", "いろはにほへとちりぬるをわか\n\U0001F338よ"},
  };
  for (const auto& [said, shown] : cases) {
    Say(kAlly, 0, said);
    EXPECT_EQ(Slot(kAlly).chatText->textObject->GetText(), shown);
  }
}

// A long line's two rows are read whole at the size of the small window's smallest texts: its bubble grows from the
// plate's outer edge, beside the speaker's face, over the room's middle, and still clears the plate of the slot behind.
// A short line keeps a bubble as wide as the plate.
TEST_F(MatchingRoom, ALongLinesBubbleGrowsOverTheMiddleAndItsRowsKeepTheirSize) {
  Enter();
  AnswerRoomStatus();
  List(Roster());
  const std::string fifteen = "いろはにほへとちりぬるをわかよ";
  const std::pair<std::string, int> cases[] = {{"よろしく！", 1}, {fifteen + "た", 2}, {fifteen + fifteen, 2}};
  // One speaker from each side, because the right side's bubbles grow the other way.
  for (const int speaker : {kAlly, kEnemy}) {
    const MatchingChatText& bubble = *Slot(speaker).chatText;
    const Rect plate = engine::ScreenRectOf(*Slot(speaker).characterName->Object().Parent());
    const bool isLeft = speaker / 100 == 1;
    for (const auto& [line, rows] : cases) {
      Say(speaker, 0, line);
      const Rect balloon = engine::ScreenRectOf(bubble.messageBg->Object());
      // The outer edge stays on the plate's: the left edge for red, the right edge for blue. All
      // extra width thus goes towards the middle.
      EXPECT_NEAR(isLeft ? balloon.x : balloon.Max().x, isLeft ? plate.x : plate.Max().x, 0.5f) << speaker << line;
      EXPECT_EQ(balloon.width > plate.width + 0.5f, rows > 1) << speaker << line;
      EXPECT_TRUE(balloon.x >= 0 && balloon.Max().x <= 750) << speaker << line;
      EXPECT_GE(bubble.textObject->FittedSize(), 20) << speaker << line;
      // A row is about 1.1 times the letter size high. Two rows give about 2.2, and the tolerance
      // of 0.15 rules out a third row made by wrapping.
      EXPECT_NEAR(bubble.textObject->LetterArea().height / bubble.textObject->FittedSize(), 1.1f * rows, 0.15f)
          << speaker << line;
      if (speaker == kAlly) {
        // The player's slot comes just before the ally's in the same column, so a growing bubble
        // could cover it.
        const Rect plateBehind = engine::ScreenRectOf(*Slot(kUser).characterName->Object().Parent());
        EXPECT_TRUE(balloon.Intersection(plateBehind).IsEmpty()) << line;
      }
    }
  }
}

TEST_F(MatchingRoom, WorldLinesAreYellowTeamLinesBlueAndAStampsNameShowsTheStamp) {
  Enter();
  AnswerRoomStatus();
  List(Roster());
  MatchingChatText& bubble = *Slot(kAlly).chatText;
  Say(kAlly, 0, "よろしく！");
  EXPECT_EQ(bubble.messageBg->sprite, bubble.yellowBg);
  Say(kAlly, 1, "城を防衛するよ！");
  EXPECT_EQ(bubble.messageBg->sprite, bubble.blueBg);

  // A stamp travels as an ordinary message; its name alone makes the bubble show a picture in
  // place of text.
  const std::string stamp = VexaSettings::Instance()->GetStampNameList().front();
  Say(kAlly, 0, stamp);
  EXPECT_TRUE(bubble.img->Object().IsActiveInScene());
  EXPECT_FALSE(bubble.messageBg->Object().IsActiveInScene());
  // The player belongs to group 1, so a line for group 2 must not appear, and the ally's stamp
  // stays up.
  Say(kEnemy, 2, "内緒の話");
  EXPECT_TRUE(bubble.img->Object().IsActiveInScene()) << "The other team's own line changes nothing";
  EXPECT_FALSE(Sees("内緒の話"));
}

TEST_F(MatchingRoom, TheSetPhrasesFillTheirTabAndALongOneIsCutOnItsButton) {
  OpenTheSetPhrases();
  EXPECT_TRUE(CanTap("本日もよろしく"));
  EXPECT_TRUE(CanTap("十文字を超える長い定..."));
  EXPECT_FALSE(CanTap("Tab3")) << "The chosen tab";
  EXPECT_TRUE(CanTap("九文字の定型文です...")) << "A character of two units is not cut in half";
  // The button shows the shortened text, but the tap must send the phrase in full.
  Tap("十文字を超える長い定...");
  EXPECT_EQ(ChatServer().Events("sendMessage").back().at("message"), "十文字を超える長い定型文です");
}

TEST_F(MatchingRoom, WithoutTheSetPhrasesTheOtherTabsStillWork) {
  phone.http.Fail(kSetPhrases);
  Enter();
  AnswerRoomStatus();
  List(Roster());
  // The request is tried five times before the error is shown, so the limit leaves room for all
  // the attempts.
  StepUntil([] { return Sees("こんにちは〜"); }, 20);
  EXPECT_TRUE(Sees("エラー"));
  EXPECT_EQ(phone.http.Count(kSetPhrases), 5);
}

TEST_F(MatchingRoom, AnUnreadableListOfSetPhrasesLeavesItsTabEmptyAndTheOthersWork) {
  log.ExpectError("The text is no JSON object");
  // The request itself succeeds and only its body is unusable, so this is logged and brings up no
  // error message.
  phone.http.Answer(kSetPhrases, "<html>お待ちください</html>");
  Enter();
  AnswerRoomStatus();
  List(Roster());
  StepSeconds(1);
  Tap("よろしく！");
  EXPECT_EQ(ChatServer().Events("sendMessage").back().at("message"), "よろしく！");
  Tap("Tab3");
  EXPECT_FALSE(Sees("本日もよろしく"));
  EXPECT_FALSE(Sees("エラー")) << "Only a failed request is reported";
}

TEST_F(MatchingRoom, ASetPhraseThatIsNullOrNoPhraseIsPassedOverAndTheRestFillTheTab) {
  // The bad entry comes first, so the good phrase appears only if the loop goes on after it.
  for (const char* entry : {"null", "[1]"}) {
    SCOPED_TRACE(entry);
    phone.http.Answer(kSetPhrases, fmt::format(R"({{"freeChat": [{}, {{"message": "本日もよろしく"}}]}})", entry));
    OpenTheSetPhrases();
    EXPECT_TRUE(CanTap("本日もよろしく"));
  }
}

}  // namespace
