/*
 * Drives a match client against a chat server played by the test, and checks both what the client
 * sends and what its screen shows. Outgoing lines are read from the server's received events;
 * incoming ones are emitted by Say, which also steps the client so that the result can be seen on
 * return. A test first enters the room, answers its status and fills it; ending the matchmaking
 * then moves it into the battle, where lines are addressed and shown differently.
 */
#include <nlohmann/json.hpp>

#include "battle/presentation/chat_text.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/reboon_icon.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "realtime/chat/chat_button.h"
#include "realtime/match_test.h"

using engine::Json;

namespace {

class Chat : public MatchTest {
 protected:
  void EnterFilledRoom() {
    Enter();
    AnswerRoomStatus();
    FillRoom();
    StepSeconds(1);  // The menu has its lines, and a second has passed since the start.
  }
  // Group 0 is the whole room and uses the room's key as roomId; another group uses its number as
  // text, so group 1 gives "1". The free flag is true for lines of the matching room and false for
  // those of the battle.
  void Say(int playerId, int groupId, const std::string& message, bool free = true) {
    ChatServer().Emit("sendMessage", Json({{"playerId", playerId},
                                           {"groupId", groupId},
                                           {"message", message},
                                           {"roomId", groupId == 0 ? Json(kRoom) : Json(std::to_string(groupId))},
                                           {"free", free}})
                                         .dump());
    Step(2);
  }
  std::vector<Json> Lines() const { return ChatServer().Events("sendMessage"); }
  // The screen's line that shows `text`, or holds it in its path.
  static std::string WhereIs(std::string_view text) {
    // Gives the first matching line, so a text shown in two places is found just once.
    for (const std::string& line : engine::Split(support::DescribeScreen(), "\n")) {
      if (engine::Contains(line, text)) return line;
    }
    return {};
  }
};

TEST_F(Chat, LinesGoOutOnlyWhenJoinedAndOnceASecondAsTheirKindSays) {
  Enter();
  AnswerRoomStatus();
  ChatServer().outbox.clear();
  FillRoom();
  StepSeconds(1);
  EXPECT_EQ(ChatServer().Events("join").size(), 1u);

  Tap("こんにちは〜");
  ASSERT_EQ(Lines().size(), 1u);
  // The raw frame is compared, which fixes the order of the keys too. The prefix 42 marks a
  // Socket.IO event.
  EXPECT_EQ(
      ChatServer().received.back(),
      R"(42["sendMessage",{"playerId":101,"message":"こんにちは〜","free":true,"roomId":"room-of-pines","groupId":0}])");
  StepSeconds(0.6);
  Tap("よろしく！");
  EXPECT_EQ(Lines().size(), 1u) << "Too soon after the first";
  // 0.6 and 0.5 make 1.1 seconds since the first line, which is past the limit of one a second.
  StepSeconds(0.5);
  // The second tab holds the team's phrases: the same kind of tap now sends group 1 instead of 0.
  Tap("Tab1");
  Tap("上から攻めるね！");
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(ChatServer().received.back(),
            R"(42["sendMessage",{"playerId":101,"message":"上から攻めるね！","free":true,"roomId":1,"groupId":1}])");
  EXPECT_THAT(WhereIs("Balloon/Text"), testing::IsEmpty()) << "Nothing shows until the server sends it back";
}

TEST_F(Chat, ALineBeforeTheJoinIsAnsweredIsDroppedAndAReopenedSocketNeedsNoNewJoin) {
  // The join stays unanswered here; the test answers it itself further down.
  Enter(false);
  AnswerRoomStatus();
  FillRoom();
  StepSeconds(1);
  Tap("こんにちは〜");
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(ChatServer().Events("join").size(), 1u) << "The join is not asked again";

  ChatServer().Emit("join", R"({"status": true})");
  ChatServer().Close();
  // Longer than the one-second limit, so the closed socket is the sole reason left for the missing
  // line.
  StepSeconds(1.1);
  Tap("こんにちは〜");
  EXPECT_TRUE(Lines().empty()) << "The socket is closed";
  // Chat and game hold the first two sockets; the third is the new chat connection, whose list of
  // events starts empty.
  StepUntil([this] { return phone.webSockets.peers.size() == 3; });  // It reconnects by itself.
  ChatServer().Accept();
  Step(2);
  Tap("よろしく！");
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(ChatServer().Events("join").empty());
}

TEST_F(Chat, TheFreeTextGoesToTheTeamCutToThirtyCharacters) {
  EnterFilledRoom();
  Tap("Input/Field");
  // Thirty characters and five more; the last five must be cut.
  Type("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十余りの五字");
  Tap("送信");
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines().back().at("message"), "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");
  EXPECT_EQ(Lines().back().at("groupId"), 1);

  StepSeconds(1.1);
  Tap("Input/Field");
  // More presses than the field can hold characters, so it is empty whatever was left in it.
  for (int i = 0; i < 40; ++i) PressKey(platform::Key::Backspace);
  // Twenty-nine characters and a flower that takes two UTF-16 units make 31 units. A cut at 30
  // would leave half the flower, so it goes entirely.
  Type("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九🌸");
  Tap("送信");
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines().back().at("message"), "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九")
      << "A character of two units is not cut in half";
}

TEST_F(Chat, TheMatchingRoomShowsWhatTheUserMayHearWithTheMuteRule) {
  EnterFilledRoom();
  struct Case {
    int sender;
    int groupId;
    bool muted;
    bool isShown;
  };
  // Muting hides an enemy's line to the whole room, but no ally's. An enemy's line to its own team
  // stays hidden even without muting.
  const Case cases[] = {{kAlly, 1, false, true},  {kAlly, 1, true, true},   {kEnemy, 2, false, false},
                        {kEnemy, 0, false, true}, {kEnemy, 0, true, false}, {kAlly, 0, true, true}};
  int line = 0;
  for (const auto& [sender, groupId, muted, isShown] : cases) {
    ChatMuteController::isMute() = muted;
    // The number makes every message different, so an earlier one still on the screen cannot pass
    // for it.
    const std::string message = fmt::format("第{}の声", ++line);
    Say(sender, groupId, message);
    EXPECT_EQ(Sees(message), isShown) << message;
  }
  // The setting outlives the loop. It is cleared so that the next line fails for its unknown
  // sender and not because of the mute.
  ChatMuteController::isMute() = false;
  Say(999, 0, "名無し");
  EXPECT_TRUE(log.Has("[Chat] Failed on Display Chat in Connection. Exception: "));
  EXPECT_FALSE(Sees("名無し"));
}

TEST_F(Chat, InTheBattleEveryPhraseGoesToTheTeam) {
  EnterFilledRoom();
  EndMatchmaking();
  StepSeconds(1);
  // In the battle the phrases sit in a drawer that has to be opened first.
  Tap("ChatMenu/Toggle");
  Tap("こんにちは〜");
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(ChatServer().received.back(),
            R"(42["sendMessage",{"playerId":101,"message":"こんにちは〜","free":false,"roomId":1,"groupId":1}])");
  EXPECT_FALSE(CanTap("よろしく！")) << "The drawer closes after a line";
}

TEST_F(Chat, InTheBattleALineShowsOverItsSpeakerAndALateOneFromTheRoomNowhere) {
  EnterFilledRoom();
  EndMatchmaking();
  Say(kAlly, 1, "右へ回る", false);
  EXPECT_THAT(WhereIs("右へ回る"), testing::HasSubstr("Player"));
  // The free flag marks it as a line of the matching room. With false, a line to group 0 does show
  // in the battle.
  Say(kAlly, 0, "遅れて参る", true);
  EXPECT_FALSE(Sees("遅れて参る")) << "Sent during matching, which has gone";
}

// Over a unit, a line is broken only when it is heavy: half-width letters weigh one, full-width ones two.
TEST_F(Chat, TheUnitsBubbleBreaksOnlyHeavyLinesAndIsYellowForAllAndBlueForTheTeam) {
  EnterFilledRoom();
  EndMatchmaking();
  const std::string kFifteen = "一二三四五六七八九十一二三四五";
  struct Case {
    int groupId;
    std::string said;
    std::string shown;
  };
  // The first two weigh 20 and stay whole. Sixteen full-width characters weigh 32 and thirty weigh
  // 60; both break after the fifteenth.
  const Case cases[] = {
      {1, "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
      {0, "一二三四五六七八九十", "一二三四五六七八九十"},
      {1, kFifteen + "六", kFifteen + "\n六"},
      {0, kFifteen + kFifteen, kFifteen + "\n" + kFifteen},
  };
  const ChatText& bubble = *Player::Instance()->Players.at(kAlly)->chatText;
  for (const auto& [groupId, said, shown] : cases) {
    StepSeconds(3.1);  // The last bubble has gone.
    Say(kAlly, groupId, said, false);
    EXPECT_EQ(bubble.textObject->GetText(), shown) << said;
    EXPECT_EQ(bubble.ballon->sprite, groupId == 0 ? bubble.yellow : bubble.blue) << said;
  }
}

TEST_F(Chat, AFallenSpeakersLineShowsOnItsIconInTheHeaderAndNotOverItsUnit) {
  EnterFilledRoom();
  EndMatchmaking();
  Player::Instance()->Players.at(kAlly)->IsDead = true;
  Json fallen = Sync(kAlly, 0, 6, 0);
  fallen["passives"] = {{{"type", "reborn"}, {"turn", 2}}};
  Emit("startPhase",
       {{"status", true}, {"turnNumber", 1}, {"turn", "M"}, {"syncPlayers", {Sync(kUser, 0, 4), fallen}}});
  Step(2);

  Say(kAlly, 1, "無念なり", false);
  EXPECT_THAT(WhereIs("無念なり"), testing::HasSubstr("Header"));
  // WhereIs stops at the first place it finds, so the unit's own bubble is checked separately.
  EXPECT_NE(Player::Instance()->Players.at(kAlly)->chatText->textObject->GetText(), "無念なり");
  EXPECT_FALSE(log.Has("[Chat] Failed on Display Chat"));
}

}  // namespace
