/*
 * Plays the title scene from launch to leaving, with canned replies to its two opening requests.
 * The start reply carries such things as the player's status, the bundle version, an update or
 * maintenance state and the notices, and so decides which panel shows and whether the start button
 * works. The tests step simulated time, tap what is on screen and then look at the scene, the
 * stored preferences, the requests sent and the log.
 */
#include <set>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/widgets/animated_widgets.h"
#include "foundation/net/auth.h"
#include "foundation/net/web_request_factory.h"
#include "foundation/startup/notices.h"
#include "platform/files.h"
#include "support/api_replies.h"
#include "support/bundles.h"
#include "support/game_test.h"

namespace {

using Norvet::Common::FadeManager;
using support::ApiRefusal;
using support::ApiSuccess;

constexpr const char* kStartRoute = "/api/start/";
constexpr const char* kNormal = R"("player_status": "normal", "asset_version": 6)";
constexpr double kSecondsToOpen = 3.5;

class Title : public GameTest {
 protected:
  Title() { phone.http.Answer("/api/start/master", ApiSuccess(R"("result": [])")); }

  void Open(std::string_view startReply = kNormal) {
    // The title asks on its own while it opens, so the answer has to be in place before the
    // launch.
    phone.http.Answer(kStartRoute, ApiSuccess(startReply));
    Launch();
    StepSeconds(kSecondsToOpen);
  }
  void TapAndWait(std::string_view target) {
    Tap(target);
    Step(4);
  }
};

TEST_F(Title, StaysDarkUntilTheVersionIsStoredEvenIfTheLastSceneWasFadingIn) {
  phone.http.Answer(kStartRoute, ApiSuccess(kNormal));
  Launch();
  // Stands for a fade left running by the scene before. Waiting for the first frame on which the
  // button can be tapped shows that the version was stored by then.
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeIn);
  StepUntil([] { return CanTap("StartButton"); });
  EXPECT_EQ(phone.preferences.GetInt("serverBundleVersion"), 6);
  EXPECT_EQ(phone.preferences.GetString("isFirstPurchase"), "False");
  EXPECT_EQ(phone.http.Last(kStartRoute).Field("os"), "2");
  EXPECT_EQ(phone.http.Last(kStartRoute).Field("os_version"), "9.0");
}

TEST_F(Title, LeadsANewPlayerToTheFirstScenarioOnceTheSoundHasEnded) {
  Open(R"("player_status": "")");
  Scenes().Register("Scenario", [](SceneObject&) {});
  Tap("StartButton");
  // After one second the sound is still playing and the title stays; the change has to come within
  // the next second.
  StepSeconds(1);
  EXPECT_EQ(Scenes().ActiveName(), "root");
  StepUntilScene("Scenario", 1);
  EXPECT_EQ(phone.preferences.GetInt("scenario_id"), 1);
}

// A player who taps again because nothing seems to happen must not put the leaving off.
TEST_F(Title, TapsWhileTheStartSoundPlaysLeaveAtTheEndOfTheFirstSound) {
  Open(R"("player_status": "")");
  Scenes().Register("Scenario", [](SceneObject&) {});
  const std::size_t soundsBefore = phone.audio.played.size();
  const Vec2 start = PointOf("StartButton");
  Tap(start);
  for (int tap = 0; tap < 2; ++tap) {
    StepSeconds(0.4);
    Tap(start);
  }
  // The taps fall at 0, 0.4 and 0.8 s, and the sound lasts more than a second, as the test above
  // shows. Leaving by 1.3 s therefore fits the first sound only; one begun at 0.8 s would end
  // after 1.8 s.
  StepUntilScene("Scenario", 0.5);
  EXPECT_EQ(phone.audio.played.size(), soundsBefore + 1);
}

TEST_F(Title, TheWordsUnderTheButtonStartTooButOnlyOnceItMay) {
  Scenes().Register("Scenario", [](SceneObject&) {});
  Open(R"("player_status": "", "is_update": 0)");
  Tap("あとで");
  const Vec2 words = PointOf("StartButton") - Vec2(0, 108);  // Where the prompt stands once start may be pressed.
  Tap(words);
  StepSeconds(2);
  EXPECT_EQ(Scenes().ActiveName(), "root");

  Open(R"("player_status": "")");
  // Proves that the computed point was right. Otherwise the first half could pass just because its
  // tap hit nothing.
  ASSERT_EQ(PointOf("タップして開始"), words);
  Tap(words);
  StepUntilScene("Scenario", 2);
}

TEST_F(Title, TheWatchFiresAtTheGateFlicker) {
  Open();
  const auto fires = FindComponents<AnimatedImage>();
  ASSERT_EQ(fires.size(), 2u);
  std::set<std::string> seen;
  for (int frame = 0; frame < 12; ++frame) {
    Step();
    for (const auto& fire : fires) seen.insert(fire->Object().Get<Image>()->sprite.name);
  }
  // The set collects the names from both fires, so this counts different pictures and not frames.
  EXPECT_EQ(seen.size(), 4u);
}

// Each follows a visit that has passed every check.
TEST_F(Title, EachCheckShowsItsPanelAndDecidesTheStartAnew) {
  // mayStart holds after wayOut was tapped: closing the notice of a moved account frees the
  // button, while putting off an update does not.
  const struct {
    const char* reply;
    const char* shown;
    const char* wayOut = nullptr;
    bool mayStart = false;
  } cases[] = {
      {R"("is_maintenance": true, "maintenance_endtime": "18:00")", "18:00"},
      {R"("is_update": 0)", "新しいバージョン", "あとで"},
      {R"("is_update": "2")", "タップして開始", nullptr, true},
      {R"("player_status": "temp_banned", "is_update": "1")", "一時的に停止"},
      {R"("player_status": "perm_banned")", "利用を停止しました"},
      {R"("player_status": "device_changed")", "アカウント引き継ぎ済み", "閉じる", true},
  };
  for (const auto& [reply, shown, wayOut, mayStart] : cases) {
    SCOPED_TRACE(reply);
    Open();
    phone.http.Answer(kStartRoute, ApiSuccess(reply));
    LoadScene("root");
    StepSeconds(kSecondsToOpen);
    EXPECT_TRUE(Sees(shown));
    EXPECT_FALSE(Sees("管理者"));
    if (wayOut) Tap(wayOut);
    EXPECT_EQ(CanTap("StartButton"), mayStart);
    EXPECT_EQ(Sees("タップして開始"), mayStart);
  }
  EXPECT_THAT(phone.device.openedInBrowser, testing::IsEmpty());
}

// Pages of later scenes send the agent that a page of the title reported.
TEST_F(Title, OneIdentityServesTheWholeRunThroughEveryReturnToTheTitle) {
  Open();
  const auto auth = Auth::Instance();
  auth->SetUserAgent("Page/1");
  Scenes().Register("Elsewhere", [](SceneObject&) {});
  for (int visit = 0; visit < 2; ++visit) {
    LoadScene("Elsewhere");
    EXPECT_EQ(Auth::Instance(), auth);
    LoadScene("root");
    StepSeconds(kSecondsToOpen);
  }
  EXPECT_EQ(FindComponents<Auth>(), std::vector{auth});
  // The launch and two returns to the title make three of each request.
  EXPECT_EQ(phone.http.Count("/api/start/master"), 3);
  EXPECT_EQ(phone.http.Count(kStartRoute), 3);
  EXPECT_EQ(phone.http.Last(kStartRoute).Field("device_id"), phone.device.id);
  EXPECT_EQ(phone.http.Last(kStartRoute).Field("ua"), "Page/1");
  EXPECT_TRUE(CanTap("StartButton"));
}

// Outside a release build the button over bundled art is the staging servers' picture.
TEST_F(Title, AReplyThatNamesBundledArtEndsTheBusyIndicatorAndFetchesTheStagingButton) {
  // File and build type have to be set before Open, which launches the game with these options.
  const auto settings = phone.device.dataFolder / "settings.json";
  platform::WriteFileAtomically(settings, R"({"staging": {"titleImageUrl": "http://pictures.test/top/"}})");
  options.settingsFile = settings;
  options.buildType = "debug";
  Open();
  support::InstallBundles();
  // The replies are held back so that the busy indicator can be caught on screen; only the start
  // reply is given below.
  for (const auto* route : {"/api/start/master", kStartRoute}) phone.http.Hold(route);
  LoadScene("root");
  StepSeconds(1);
  FindComponent<WebRequestFactory>()->SetGaugeless();
  Step();
  ASSERT_TRUE(Sees("通信中"));

  phone.http.Answer(kStartRoute, ApiSuccess(kNormal));  // The debug menu asks too.
  StepSeconds(kSecondsToOpen);
  EXPECT_FALSE(Sees("通信中"));
  EXPECT_EQ(phone.http.Last("/top/*").request.url, "http://pictures.test/top/000.png");
}

TEST_F(Title, ARefusalOfEitherRequestLiftsTheOverlayAndOffersAReload) {
  for (const auto* route : {kStartRoute, "/api/start/master"}) {
    phone.http.Answer(route, ApiRefusal("503", "混雑しています"));
    Launch();
    StepUntil([] { return CanTap("OK"); });
    EXPECT_TRUE(Sees("混雑しています"));
    // Counted just before the tap, so that OK has to cause exactly one more request.
    const int sent = phone.http.Count(route);
    TapAndWait("OK");
    EXPECT_EQ(phone.http.Count(route), sent + 1);
  }
}

// Notes what it is asked to open.
struct NotedView : NoticeView {
  void OpenNotice(const std::string& path) override { opened = path; }
  void AboutBlank() override { opened.clear(); }
  void Close() override {}
  std::string opened;
};

TEST_F(Title, ANoticesIdCannotAddToItsAddressAndNoNoticesLeaveTheButtonDead) {
  Open();
  EXPECT_TRUE(Sees("お知らせはありません"));
  EXPECT_FALSE(CanTap("お知らせ"));

  Open(R"("notices": [{"notice_id": "4&x=2", "title": "開戦", "published": "4/1"}])");
  const auto view = SceneObject::Create("View").Add<NotedView>();
  TapAndWait("お知らせ");
  FindComponent<NoticeTitleDisplay>()->noticeDisplay->webview = view;
  // The one page has nothing before or after it, and the arrows say so.
  EXPECT_FALSE(CanTap("Paging/Previous"));
  EXPECT_FALSE(CanTap("Paging/Next"));
  // The arrow is dead, so the controller is called directly and has to stay on its only page by
  // itself.
  FindComponent<ListController>()->Next();
  Step();
  EXPECT_TRUE(Sees("1/1"));
  TapAndWait("開戦");
  // Left as they are, the & and = of the id would add a field x to the query.
  EXPECT_EQ(view->opened, "/initial/start/notice-news?notice_id=4%26x%3D2");
}

TEST_F(Title, TheHandOverKeepsItsSecretsOutOfTheLog) {
  phone.http.Answer("/api/start/is-change-device-limited", ApiSuccess());
  // The reply repeats the device id and the code, so both would reach the log if it wrote replies
  // unmasked.
  phone.http.Answer("/api/start/use-*", ApiSuccess(fmt::format(R"("echo": "{} ABCDE12345")", phone.device.id)));
  Open();
  TapAndWait("データ引き継ぎ");
  Tap("Panel/Code");
  Type("ABCDE-12345678");
  TapAndWait("送信");
  TapAndWait("はい");
  EXPECT_TRUE(Sees("引き継ぎ完了"));
  // Of the 13 letters and digits typed, ten are sent, without the hyphen.
  EXPECT_EQ(phone.http.Last("/api/start/use-exec").Field("change_code"), "ABCDE12345");
  EXPECT_EQ(log.Count(R"("echo": "**** ****")"), 2);
  EXPECT_FALSE(log.Has(phone.device.id));
}

TEST_F(Title, ClearingTheCacheMakesTheNextDownloadFetchEverything) {
  Open();
  support::InstallBundles();
  TapAndWait("キャッシュ削除");
  TapAndWait("はい");
  EXPECT_TRUE(Sees("キャッシュを削除しました。"));
  EXPECT_TRUE(std::filesystem::is_empty(AssetBundleCache::storageDir()));
  // The stored version goes with the files; left at the server's, it would speak for bundles that
  // are no longer there.
  EXPECT_EQ(phone.preferences.GetInt("clientBundleVersion"), -1);
}

}  // namespace
