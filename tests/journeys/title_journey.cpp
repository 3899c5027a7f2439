/*
 * Plays the title screen from launch up to the download or the main scene, with the test server
 * set to act out each case through account fields, switches and faults. A test mostly sets the
 * server first, launches, waits until the fade overlay is gone, and only then taps or looks.
 * Several tests launch more than once, either to go through a row of server states or to see what
 * an earlier launch left behind, such as a preference or downloaded bundles.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "engine/text/strings.h"
#include "foundation/startup/notices.h"
#include "platform/desktop/remote_control.h"
#include "platform/preferences.h"
#include "support/audio_recorder.h"
#include "support/journey/journey.h"

namespace {

class TitleJourney : public journey::Journey {
 protected:
  static constexpr float kFadeSeconds = 1.5f;

  // Posted before any launch. For a new player the start button leads into the story first, and
  // Start would wait in vain for the download question.
  TitleJourney() { Server().Post("accounts", {{"isNewPlayer", false}}); }

  // Until `text` shows and the overlay has lifted.
  void WaitForTitle(std::string_view text = "タップして開始") {
    // The text can be there while the overlay still covers it, hence the two waits.
    WaitFor(text);
    WaitUntil([] { return !engine::FindObject("_FadeManager"); }, "the end of the fade");
  }
  // Launches with the server's switches set so, until `text` shows on the title.
  void LaunchWith(const engine::Json& switches, std::string_view text) {
    Server().Post("switches", switches);
    Launch();
    WaitForTitle(text);
  }
  // Works only while bundles are still missing; with all of them saved, the start button leads
  // straight to the main scene.
  void Start() {
    Tap("StartButton");
    WaitFor("MBのダウンロードを行います。");
  }
  // Ten backspaces clear whatever an earlier try left, since a full code has ten characters.
  void EnterCode(const std::string& code) {
    Tap("Panel/Code");
    for (int i = 0; i < 10; ++i) Press(platform::Key::Backspace);
    Type(code);
    Tap("送信");
  }
  // Whether the notices' arrows to the previous and the next page can be pressed.
  std::pair<bool, bool> ArrowsUsable() {
    // An arrow that is not on the screen counts as one that cannot be pressed. The sights are
    // taken anew on each call, so the answer fits the page now shown.
    const auto usable = [this](std::string_view arrow) {
      const auto sights = Sights();
      const auto found = std::ranges::find_if(
          sights, [&](const journey::Sight& sight) { return sight.isControl && sight.path.ends_with(arrow); });
      return found != sights.end() && found->isUsable;
    };
    return {usable("Paging/Previous"), usable("Paging/Next")};
  }
  // Reads the latest request for the bundle list, so one must have been made: call it after Start.
  // The ids come joined by commas, so "a,b,c" counts as 3.
  std::size_t BundlesOffered() {
    const auto request = Server().Get("requests?path=/api/start/get-asset-file-info").back();
    return engine::Split(request.at("fields").at("asset_ids").get<std::string>(), ",").size();
  }
};

// First, because the recorder must come before any other sound of the process.
TEST_F(TitleJourney, TheMusicIsHeardUnlessThePlayerHasMutedIt) {
  const support::AudioRecorder recorder;
  Launch();
  WaitForTitle();
  // The factor of ten keeps faint noise from passing for music.
  EXPECT_GT(recorder.Listen(), 10 * recorder.kSilence);
  // Only the preference changes between the two launches, so it has to outlive the first and be
  // obeyed by the second.
  engine::Prefs().SetInt("MUTE", 1);
  Launch();
  WaitForTitle();
  EXPECT_LT(recorder.Listen(), recorder.kSilence);
}

// Beside the screen of a wide window stands the lacquered wall, held at the screen's edges by its vermilion pillars.
TEST_F(TitleJourney, AWideWindowShowsTheWallBesideTheScreen) {
  options.window = app::WindowSize{1600, 900};
  Launch();
  WaitForTitle();
  Shot("title-wide", true);
  // Taken of the whole window, wall included; the assertion on its size also keeps the pixel
  // arithmetic below within the bitmap.
  const platform::Bitmap window = Screenshot(true);
  ASSERT_EQ(std::tuple(window.width, window.height), std::tuple(1600, 900));
  // Four bytes to a pixel, row after row: (535, 300) starts at byte (300 * 1600 + 535) * 4 =
  // 1922140.
  const auto at = [&](int x, int y) {
    const auto first = window.rgba.begin() + (y * window.width + x) * 4;
    return glm::ivec3(first[0], first[1], first[2]);
  };
  // The screen is 506 pixels wide in the middle, from x 546; each pillar is 23 wide.
  for (const int pillar : {535, 1064}) {
    // The left pillar covers x 523 to 545 and the right one 1052 to 1074, so these are their
    // middles. Vermilion is taken as a red above 90 and more than twice the green: 120 against 50
    // passes, 120 against 60 does not.
    const glm::ivec3 colour = at(pillar, 300);
    EXPECT_TRUE(colour.r > 90 && colour.r > 2 * colour.g) << pillar << ": " << colour.r << " " << colour.g;
  }
  // Both points lie well outside the pillars. The three channels may add up to 765; a sum from 11
  // to 299 is dark without being black.
  for (const int wall : {200, 1400}) {
    const glm::ivec3 colour = at(wall, 450);
    EXPECT_GT(colour.r + colour.g + colour.b, 10) << "no plain black bar at " << wall;
    EXPECT_LT(colour.r + colour.g + colour.b, 300) << "a dark wall at " << wall;
  }
}

TEST_F(TitleJourney, TheFirstStartDownloadsAndTheSecondShowsTheBundledArt) {
  Launch();
  WaitForTitle();
  EXPECT_TRUE(Sees("Ver 3.24.0"));
  Shot("title-spring");
  Start();
  Locate("はい");
  Shot("download-question");
  Tap("はい");
  WaitFor("30/");
  Shot("download-progress");
  WaitFor("100.00%");
  WaitForScene("Main");

  // Empties the request log, so that the last check of this test sees the second launch alone.
  Server().Post("clear-log", engine::Json::object());
  Launch();
  WaitForTitle();
  EXPECT_TRUE(engine::FindObject("Title_001(Clone)"));
  Shot("title-autumn");
  Tap("StartButton");
  WaitForScene("Main");
  // With every bundle saved, the second start does not even ask for the list.
  EXPECT_THAT(Server().Get("requests?path=/api/start/get-asset-file-info"), testing::IsEmpty());
}

// The browser has nothing to draw until the first page comes: the lacquered wall stands there meanwhile, not black.
TEST_F(TitleJourney, TheWallStandsWhereTheFirstPageIsComing) {
  Launch();
  Start();
  // Set before the question is answered, as the answer is what brings up the main scene and its
  // page.
  Server().Post("faults", {{"path", "/my/my"}, {"mode", "delay"}, {"ms", 4000}});
  Tap("はい");
  WaitForScene("Main");
  WaitUntil([this] { return Remote().PageArea().has_value(); }, "the view in its place");
  // Long enough for the fade to lift, and well short of the 4 seconds that the page is held back,
  // so the shot falls in the gap between.
  Seconds(kFadeSeconds);
  Shot("main-page-coming");
  const platform::Bitmap screen = Screenshot();
  const auto first = screen.rgba.begin() + (400 * screen.width + 375) * 4;
  EXPECT_GT(first[0] + first[1] + first[2], 10) << "no bare black where the page is to be";
  Server().Post("clear-faults", engine::Json::object());
  WaitForQuiet();
  Shot("main-page-come");
}

TEST_F(TitleJourney, WithoutTheServerItSaysSoAndLoadsOnceItIsBack) {
  Server().Stop();
  Launch();
  WaitForTitle("通信に失敗しました。");
  Shot("title-no-server");
  Server().Start();
  // The server is up again by now, so this retry gets through.
  Tap("OK");
  WaitForTitle();

  Back();
  WaitFor("ゲームを終了しますか？");
  Shot("title-quit-question");
  Tap("はい");
  EXPECT_TRUE(HasQuit());
}

TEST_F(TitleJourney, MaintenanceAForcedUpdateAndABanKeepTheGateShut) {
  // Each of these states must also keep the start prompt off the title.
  const auto launchWith = [this](const engine::Json& switches, std::string_view text, const char* shot) {
    LaunchWith(switches, text);
    EXPECT_FALSE(Sees("タップして開始"));
    Shot(shot);
  };
  launchWith({{"update", "1"}}, "更新が必要です", "title-forced-update");
  EXPECT_THAT(Device().openedLinks, testing::ElementsAre(Server().Url("/store/android/vexa")));
  launchWith({{"playerStatus", "perm_banned"}}, "アカウント停止中", "title-banned");
  // Empty although the launch before opened the store, so the record of links has to begin anew
  // with each launch.
  EXPECT_THAT(Device().openedLinks, testing::IsEmpty());
  // The one way on is out, and the notices stay within reach.
  Locate("お知らせ");
  Tap("ゲームを終了");
  WaitFor("ゲームを終了しますか？");
  Tap("いいえ");
  launchWith({{"playerStatus", "temp_banned"}}, "一時的に停止しています", "title-suspended");
  Locate("ゲームを終了");
  // Takes back the update and the ban set above, leaving maintenance alone, with an administrator
  // at the door.
  launchWith({{"update", ""}, {"playerStatus", nullptr}, {"maintenance", true}, {"adminUser", true}}, "メンテナンス中",
             "title-maintenance");
  Tap("管理者入場");
  WaitForScene("Download");
}

TEST_F(TitleJourney, InASmallWindowTheAccountPanelsLeaveTheTitleInReach) {
  options.window = app::WindowSize{375, 667};
  for (const auto& [status, text, shot] :
       {std::tuple("perm_banned", "アカウント停止中", "title-banned-small"),
        std::tuple("disabled_smartphone_device_id", "端末が見つかりません", "title-device-not-found-small")}) {
    LaunchWith({{"playerStatus", status}}, text);
    Locate("お知らせ");
    Shot(shot);
  }
}

// Accounts that may still start keep the start button in reach beside their panel.
TEST_F(TitleJourney, AHandedOverAccountAndAnUnknownDeviceMayStillStart) {
  LaunchWith({{"playerStatus", "device_changed"}}, "アカウント引き継ぎ済み");
  // Unlike a banned account, this one is not offered the way out as its only choice.
  EXPECT_FALSE(Sees("ゲームを終了"));
  Shot("title-handed-over-account");
  Tap("閉じる");
  WaitForGone("アカウント引き継ぎ済み");

  LaunchWith({{"playerStatus", "disabled_smartphone_device_id"}}, "端末が見つかりません");
  EXPECT_FALSE(Sees("ゲームを終了"));
  Shot("title-device-not-found");
  // Tapped with the panel still open, which must not stand in the way.
  Tap("StartButton");
  WaitFor("MBのダウンロードを行います。");
}

TEST_F(TitleJourney, SevenNoticesFillTwoPagesAndARowOpensItsPage) {
  Launch();
  WaitForTitle();
  Tap("お知らせ");
  WaitFor("1/2");
  EXPECT_EQ(ArrowsUsable(), std::pair(false, true));
  Shot("title-notices");
  Tap("Paging/Next");
  WaitFor("2/2");
  EXPECT_EQ(ArrowsUsable(), std::pair(true, false));
  Shot("title-notices-last");
  // Seven notices at five to a page leave two for the second; the first page's rows must be gone
  // from the list.
  EXPECT_EQ(engine::FindObject("Rows")->GetAllInChildren<NoticeTitleDisplay>().size(), 2u);
  Tap("戦国合戦絵巻へようこそ");
  WaitFor("いざ、出陣！");
  WaitForQuiet();
  Shot("title-notice-page");
  Tap("閉じる");
  WaitForGone("いざ、出陣！");
  Tap("Paging/Previous");
  WaitFor("1/2");
}

TEST_F(TitleJourney, AWrongCodeIsCountedAndTheRightOneHandsOver) {
  Launch();
  WaitForTitle();
  Tap("データ引き継ぎ");
  // Too short, yet it counts as the first failure; the next has the right length and counts as the
  // second.
  EnterCode("ABC");
  WaitFor("コードは10文字で入力してください。（失敗1回目）");
  EnterCode("SENGOKU000");
  WaitFor("コードが誤っています。（失敗2回目）");
  Shot("title-hand-over");
  EnterCode("SENGOKU777");
  Tap("はい");
  WaitFor("引き継ぎ完了");
  Shot("title-handed-over");
  Tap("タイトルへ");

  // The lock is set on the server instead of being earned by further wrong codes. It bars the
  // hand-over only: the game can still be started at the end.
  Server().Post("accounts", {{"handOver", {{"attempts", 5}}}});
  Tap("データ引き継ぎ");
  WaitFor("24時間再入力できません。");
  Shot("title-hand-over-locked");
  Tap("Visible/Panel/Close");
  Start();
}

TEST_F(TitleJourney, ADownloadThatIsCutOffResumesWithWhatIsLeft) {
  log.ExpectError("Problem with url");
  // Only the bundles whose names begin with se_ are cut off, so others can be saved before the
  // download fails.
  Server().Post("faults", {{"path", "/bundles/Android/se_*"}, {"mode", "drop"}});
  Launch();
  Start();
  const std::size_t all = BundlesOffered();
  Tap("はい");
  WaitFor("通信に失敗しました。");
  Shot("download-cut-off");
  const auto saved =
      std::ranges::distance(std::filesystem::directory_iterator(*options.dataFolder / "AssetBundleCache"));
  // With nothing saved, the comparison below would hold even if the download began all over again.
  ASSERT_GT(saved, 0);

  Server().Post("clear-faults", engine::Json::object());
  Tap("OK");
  WaitFor("MBのダウンロードを行います。");
  // One entry in the cache folder stands for one bundle: of 30 offered with 22 saved, 8 are asked
  // for again.
  EXPECT_EQ(BundlesOffered(), all - saved);
  Tap("はい");
  WaitFor("100.00%");
}

}  // namespace
