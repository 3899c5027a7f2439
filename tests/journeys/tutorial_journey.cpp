#include <nlohmann/json.hpp>

#include "support/journey/journey.h"

// The first battle, as a new player meets it: the page that offers it, the room with the guide, the battle against
// her, and the page after it.
class TutorialJourney : public journey::Journey {
 protected:
  // The narrator's balloon stands to the left; a tap on the field beside it goes on with the script.
  static constexpr platform::Vec2 kElsewhere{375, 700};
  // The two cells that the hand points at, as they lie on the screen when the camera frames the user's reach.
  static constexpr platform::Vec2 kFirstCell{550, 640};
  static constexpr platform::Vec2 kSecondCell{590, 650};

  void EnterTheTutorial() {
    LaunchToMain();
    Page("location.href = '/tutorial2'");
    Tap("#start-tutorial");
    WaitForScene("tutorial");
  }

  // Taps on until the narrator says it.
  void ReadUntil(std::string_view text) {
    constexpr int kMostTaps = 60;
    TapUntil(text, kElsewhere, kMostTaps, 0.5f);
    Seconds(0.3f);
  }

  void Flick(platform::Vec2 from, platform::Vec2 to) { Drag(from, to, 0.15f); }

  void GreetOpenAndCloseAndGetReady() {
    ReadUntil("早速挨拶してみましょ");
    Seconds(1);
    Shot("tutorial-greeting");
    Tap("こんにちは〜");
    ReadUntil("クロヴァネさんを押してみて");
    Tap("Right1");
    WaitFor("右上の×");
    Shot("tutorial-guide-pop-up");
    Tap("ParticipantPopUp/Panel/Close");
    ReadUntil("合戦に備えましょう");
    Tap(kElsewhere);
    Seconds(1);
    Tap("準備完了");
    WaitFor("いざ、出陣よ");
    Shot("tutorial-both-ready");
  }

  void FightUntilTheGuideFalls() {
    ReadUntil("前に進みましょう");
    Tap(kFirstCell);
    ReadUntil("放ちましょう");
    Seconds(3);
    Shot("tutorial-skill");
    Flick({375, 800}, {375, 600});
    WaitFor("討ち取ったわ");
  }

  void TakeTheCastle() {
    ReadUntil("城に迫りましょう");
    Tap(kSecondCell);
    ReadUntil("左に弾いて");
    Seconds(3);
    Flick({500, 700}, {300, 700});
    WaitFor("私たちの勝利よ");
  }
};

TEST_F(TutorialJourney, ANewPlayerGreetsTheGuideGetsReadyAndWinsTheFirstBattle) {
  EnterTheTutorial();
  WaitFor("真田の若武者さん");
  Shot("tutorial-welcome");
  GreetOpenAndCloseAndGetReady();
  Tap(kElsewhere);

  ReadUntil("まずは戦場を見渡して");
  EXPECT_FALSE(Sees("準備完了"));
  ReadUntil("落とした方の勝ち");
  Shot("tutorial-castles");
  FightUntilTheGuideFalls();
  Shot("tutorial-guide-fallen");
  EXPECT_TRUE(Sees("x2"));

  TakeTheCastle();
  Seconds(1);
  Tap(kElsewhere);
  Seconds(2.5f);
  Shot("tutorial-victory");
  ReadUntil("手ほどきはおしまい");
  Tap(kElsewhere);
  WaitFor("初陣、勝利！");
  WaitForQuiet();
  Seconds(2);
  Shot("tutorial-result");
}

// On a field that the server sends, which the battle is then built on.
TEST_F(TutorialJourney, APlayerWhoLeftAfterTheGuideFellComesBackToTheBattle) {
  Server().Post("switches", {{"tutorialServerMap", true}});
  EnterTheTutorial();
  GreetOpenAndCloseAndGetReady();
  Tap(kElsewhere);
  FightUntilTheGuideFalls();
  ReadUntil("残りのターンはここに");
  CloseGame();

  EnterTheTutorial();
  WaitFor("残りのターンはここに");
  EXPECT_FALSE(Sees("準備完了"));
  EXPECT_TRUE(Sees("x2"));
  Shot("tutorial-resumed");
  TakeTheCastle();
  Shot("tutorial-server-field");
}

TEST_F(TutorialJourney, AFailedRequestOffersTheWayBackToTheTutorialPage) {
  log.AllowError("CAT ERROR 2");
  Server().Post("faults", {{"path", "/internal/tutorial2/*"}, {"mode", "status"}, {"status", 500}});
  EnterTheTutorial();
  WaitFor("通信エラーが発生しました");
  Shot("tutorial-request-failed");
  Tap("OK");
  WaitForScene("Main");
  WaitFor("初陣の手ほどき");
}
