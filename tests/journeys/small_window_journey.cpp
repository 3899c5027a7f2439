#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "journeys/debug_build.h"
#include "support/journey/journey.h"

// The game in the smallest phone window, 375 x 667, where the screen is drawn at half its size: every text that a
// player reads there is set at least 10 px tall.
class SmallWindowJourney : public journey::Journey {
 protected:
  SmallWindowJourney() { options.window = app::WindowSize{375, 667}; }

  // In the screen's units, of which there are two to a pixel in this window. It is measured through the screen's
  // transforms, so it may come out a rounding short.
  static constexpr float kSmallestText = 20;
  static constexpr float kRounding = 0.01f;

  // Leaves build/screens/small-NAME.png.
  void ExpectEveryTextReadable(const std::string& screen) {
    Shot("small-" + screen);
    for (const journey::Sight& sight : Sights()) {
      if (sight.text.empty() || sight.isCovered || sight.em == 0) continue;
      EXPECT_GE(sight.em, kSmallestText - kRounding) << screen << ": \"" << sight.text << "\" at " << sight.path;
    }
  }

  void Settle() {
    WaitForQuiet();
    Seconds(1.5f);
    WaitForQuiet();
  }
};

TEST_F(SmallWindowJourney, MyPageTheEquipmentAndTheShopsReadBetweenTheBars) {
  LaunchToMain();
  Settle();
  ExpectEveryTextReadable("my-page");
  for (const char* scene : {"Equipment", "PartsBuy", "PartsShop"}) {
    LoadScene(scene);
    WaitForScene(scene);
    Settle();
    if (Sees("心得た")) Tap("心得た");
    Settle();
    ExpectEveryTextReadable(scene);
  }
}

TEST_F(SmallWindowJourney, TheOlderBarsRead) {
  LaunchToMain();
  Page("location.href = '/settings'");
  Settle();
  Tap("#bars-off");
  WaitUntil([] { return engine::FindObject("OldHeader") && engine::FindObject("OldFooter/Chat"); }, "the older bars");
  Settle();
  ExpectEveryTextReadable("older-bars");
}

TEST_F(SmallWindowJourney, TheTutorialRoomAndTheGuidesInformationRead) {
  LaunchToMain();
  Page("location.href = '/tutorial2'");
  Tap("#start-tutorial");
  WaitForScene("tutorial");
  // A tap on the field beside the narrator's balloon goes on with the script.
  const auto readUntil = [this](std::string_view text) {
    TapUntil(text, {375, 700}, 40, 0.5f);
    Seconds(1);
  };
  readUntil("早速挨拶してみましょ");
  ExpectEveryTextReadable("tutorial-room");
  Tap("こんにちは〜");
  readUntil("クロヴァネさんを押してみて");
  Tap("Right1");
  WaitFor("右上の×");
  Seconds(1);
  ExpectEveryTextReadable("tutorial-profile");
}

TEST_F(SmallWindowJourney, TheMatchingRoomAndTheBattleRead) {
  LaunchToRoom("room");
  Seconds(2);
  ExpectEveryTextReadable("matching-room");
  // A line of the longest that the field takes, on two full rows in the user's bubble.
  Tap("Input/Field");
  Type("よろしくお願いします、上から攻めますね。城は任せて");
  Tap("送信");
  WaitFor("城は任せて");
  ExpectEveryTextReadable("matching-room-chat");
  Tap("準備完了");
  WaitForGone("準備完了");
  Seconds(12);
  ExpectEveryTextReadable("battle");
}

TEST_F(SmallWindowJourney, TheTitleItsNoticesTheStoryAndTheDownloadRead) {
  Launch();
  WaitFor("タップして開始");
  WaitUntil([] { return !engine::FindObject("_FadeManager"); }, "the end of the fade");
  ExpectEveryTextReadable("title");
  Tap("お知らせ");
  WaitFor("1/2");
  Settle();
  ExpectEveryTextReadable("title-notices");
  Tap("紅葉の陣、開幕！");
  WaitFor("閉じる");
  Settle();
  ExpectEveryTextReadable("title-notice-page");
  Tap("閉じる");
  WaitForGone("閉じる");
  Tap("NoticeList/Panel/Close");
  WaitForGone("1/2");
  Back();
  WaitFor("ゲームを終了しますか？");
  ExpectEveryTextReadable("title-quit-question");
  Tap("いいえ");
  Tap("StartButton");
  WaitForScene("Scenario");
  const auto readUntil = [this](std::string_view text) { TapUntil(text, {375, 420}, 60); };
  readUntil("正面から斬り込む");
  Tap("メニュー");
  Seconds(1);
  ExpectEveryTextReadable("story-menu");
  Tap("門を固めて守り抜く");
  readUntil("MBのダウンロードを行います。");
  Seconds(1);  // The question fades in.
  ExpectEveryTextReadable("download-question");
  Tap("はい");
  WaitFor("項目をダウンロード中");
  ExpectEveryTextReadable("download");
  WaitUntil([this] { return Page("location.pathname").get<std::string>() == "/my/my"; }, "my page");
  Settle();
  ExpectEveryTextReadable("first-my-page");
  Page("location.href = '/general'");
  Settle();
  Tap("#stone-grant");
  WaitForScene("General");
  Settle();
  ExpectEveryTextReadable("stones");
  Tap("武将を選ぶ");
  Settle();
  ExpectEveryTextReadable("stones-generals");
}

// The debug tools, in a debug build, in the same window.
class SmallWindowDebugJourney : public SmallWindowJourney {
 protected:
  SmallWindowDebugJourney() { Server().Post("accounts", {{"isNewPlayer", false}}); }

 private:
  StaffDebugBuild build_{*this};
};

TEST_F(SmallWindowDebugJourney, TheDebugMenuItsReadOutsAndTheDebugMatchRead) {
  OpenTitle(*this);
  OpenDebugMenu(*this);
  Tap("情報表示");
  WaitFor("CPU = 0%");
  ExpectEveryTextReadable("debug-menu");
  Tap("デバッグ対戦");
  WaitForScene("Landing");
  Settle();
  ExpectEveryTextReadable("debug-landing");
  log.ExpectError("Matchmaking failed");
  Server().Post("switches", {{"adminAccount", nullptr}});  // Now the server turns the build's staff account away.
  Tap("チーム戦");
  WaitFor("対戦の準備に失敗しました");
  ExpectEveryTextReadable("debug-match-failed");
}

TEST_F(SmallWindowDebugJourney, TheEffectCheckAndItsChoicesRead) {
  OpenTitle(*this);
  OpenDebugMenu(*this);
  Tap("エフェクト確認");
  WaitForScene("EffectCheckScene");
  WaitUntil(
      [] {
        const auto play = engine::FindObject("Controls/Column/Buttons/Play");
        return play && play->Get<engine::Button>()->IsInteractable();
      },
      "the effects to be downloaded");
  Seconds(1);
  ExpectEveryTextReadable("debug-effects");
  Tap("Controls/Column/Effect/Choice");
  Seconds(0.5f);
  ExpectEveryTextReadable("debug-effect-choices");
}

TEST_F(SmallWindowDebugJourney, TheDebuggerAndTheTestPartsWithTheirOverlayRead) {
  log.AllowError("Start Web Connection");  // The network tests say so as they start.
  OpenTitle(*this);
  Press(platform::Key::DebugPanel);
  WaitFor("ランダムタップ開始");
  ExpectEveryTextReadable("debugger");
  Tap("テスト部品の画面へ");
  WaitForScene("DebugSample");
  // The screen plays a defeat banner as it opens, which would hide the tests in the shots.
  WaitUntil([] { return engine::FindObject("WinAnimationTest")->ChildCount() == 0; }, "the banner to end");
  Settle();
  Tap("DebugUiButton");
  Tap("DebugUiSwitches/Row/BaseInfo");
  Tap("DebugUiSwitches/Row/Messages");
  for (int i = 0; i < 6; ++i) Tap("DebugInfo/Body/Buttons/Message");
  WaitFor("テスト文字列_5");
  Tap("パッキング");
  Drag({375, 300}, {375, 600});  // Down to the atlas's times.
  WaitFor("All Packin Time");
  ExpectEveryTextReadable("debug-sample");
  for (const auto& [tab, shot] : {std::pair{"通信", "debug-sample-network"}, {"課金", "debug-sample-store"}}) {
    Tap(tab);
    Settle();
    ExpectEveryTextReadable(shot);
  }
}

TEST_F(SmallWindowDebugJourney, TheTapLogReads) {
  log.AllowError("There is no scene named");  // A random tap may press a debug button of a scene not yet built.
  OpenTitle(*this);
  Press(platform::Key::DebugPanel);
  Tap("ランダムタップ開始");
  WaitUntil([this] { return Sees("Click"); }, "a click in the tap log");
  ExpectEveryTextReadable("debug-tapper");
}
