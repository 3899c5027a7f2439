#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/scene/find.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/core/scene_names.h"
#include "journeys/shell_journey.h"
#include "support/audio_recorder.h"
#include "support/bundles.h"
#include "support/journey/journey.h"

namespace {

constexpr float kBarsHeight = 130 + 130;

TEST_F(ShellJourney, StartLogsInAndMyPageShowsBetweenTheBarsWhoseButtonsChangeThePage) {
  LaunchAtTitle();
  Tap("StartButton");
  WaitForScene(scenes::kMain);
  WaitFor("いざ合戦へ");
  WaitForQuiet();
  EXPECT_FALSE(Server().Get("requests?path=/nologin/login/auth/").empty());
  EXPECT_EQ(PagePath(), "/my/my");
  EXPECT_TRUE(Sees("真田の若武者"));
  EXPECT_TRUE(Sees("128,000"));
  EXPECT_TRUE(Sees("Lv24"));
  // The page fills what the bars leave, at the page's two pixels to each of the screen's.
  EXPECT_NEAR(Page("innerHeight").get<float>(), (1334 - kBarsHeight) / 2, 1);
  Shot("shell-my-page");

  const int hp = PointOf("Header/Points/HP/Numbers");
  WaitUntil([&] { return PointOf("Header/Points/HP/Numbers") > hp; }, "the header's HP to recover");

  Tap("Footer/Buttons/Battle");
  WaitForPage("/group-battle/");
  Tap("Footer/Buttons/Avatar");
  WaitForPage("/avatar/avatar");
  Tap("Footer/Buttons/Gacha");
  WaitForPage("/gacha");
  Tap("Footer/Buttons/Tune");  // Through a new "Main".
  WaitForPage("/item-tune/");
  WaitUntil([] { return !engine::FindObject("_FadeManager"); }, "the end of the fade");
  Shot("shell-tune");
  Tap("Footer/Buttons/MyPage");
  WaitForPage("/my/my");

  // The menu and the chat open in the page, the chat as tall as the room between the bars.
  Tap("Footer/Buttons/Menu");
  WaitUntil([this] { return Page("!!document.querySelector('aside.drawer.menu:not([hidden])')").get<bool>(); },
            "the page's menu");
  Tap("Footer/Buttons/Chat");
  WaitUntil([this] { return Page("!!document.querySelector('aside.drawer.chat:not([hidden])')").get<bool>(); },
            "the page's chat");
  EXPECT_EQ(Page("document.querySelector('aside').style.maxHeight").get<std::string>(),
            fmt::format("{}px", (1334 - kBarsHeight) / 2));
  Shot("shell-chat");
}

TEST_F(ShellJourney, TurningTheNewLookAndTheSoundOffShowsTheOlderBarsInSilence) {
  const support::AudioRecorder recorder;
  LaunchAtTitle();
  Tap("StartButton");
  WaitForScene(scenes::kMain);
  WaitFor("いざ合戦へ");
  EXPECT_GT(recorder.Listen(), 10 * recorder.kSilence);

  Page("location.href = '/settings'");
  WaitForPage("/settings");
  Tap("#sound-off");
  Tap("#bars-off");
  WaitUntil([] { return engine::FindObject("OldHeader") && engine::FindObject("OldFooter/Chat"); }, "the older bars");
  EXPECT_FALSE(engine::FindObject("Header/Points"));
  WaitUntil([] { return DigitsShown("OldHeader/Zeni/Digits", 8) == "128000"; }, "the zeni in pictures");
  EXPECT_EQ(DigitsShown("OldHeader/Koban/Digits", 8), "300");
  EXPECT_EQ(DigitsShown("OldHeader/Dial/Level", 3, false), "24");
  EXPECT_LT(recorder.Listen(), recorder.kSilence);
  Shot("shell-older-bars");

  Tap("OldFooter/Battle");
  WaitForPage("/group-battle/");
  EXPECT_TRUE(engine::FindObject("OldHeader"));
  Tap("OldFooter/Chat");
  WaitUntil([this] { return Page("!!document.querySelector('aside.drawer.chat:not([hidden])')").get<bool>(); },
            "the page's chat");
  EXPECT_LT(recorder.Listen(), recorder.kSilence);
}

// A page that cannot be reached is told in the game's words in the page's place, and its retry asks for it again.
TEST_F(ShellJourney, APageThatCannotBeReachedIsToldAndItsRetryLoadsItAgain) {
  constexpr const char* kUnreached = "ページを読み込めませんでした";
  LaunchToMain();
  WaitFor("いざ合戦へ");

  // A connection lost on the way: once it holds again, the retry brings the page.
  Server().Post("faults", {{"path", "/group-battle/"}, {"mode", "drop"}});
  Tap("Footer/Buttons/Battle");
  WaitFor(kUnreached);
  Shot("shell-unreached");
  EXPECT_TRUE(log.Has("エラーが発生しました"));
  Server().Post("clear-faults", engine::Json::object());
  Tap("#retry");
  WaitForPage("/group-battle/");
  EXPECT_TRUE(Page("!!document.querySelector('#enter')").get<bool>());
  EXPECT_FALSE(Sees(kUnreached));

  // A server that is gone: the footer still leads away, and the retry reaches the server once it is back.
  Server().Stop();
  Tap("Footer/Buttons/MyPage");
  WaitFor(kUnreached);
  Server().Start();
  Tap("#retry");
  WaitForPage("/my/my");
  EXPECT_EQ(Server().Get("requests?path=/my/my").size(), 1u);
  EXPECT_FALSE(Sees(kUnreached));

  // A server that takes the connection and says nothing is given up after a while, like a request.
  Server().Post("faults", {{"path", "/group-battle/"}, {"mode", "stall"}});
  Tap("Footer/Buttons/Battle");
  WaitFor(kUnreached);
  EXPECT_TRUE(log.Has("エラーが発生しました: net::ERR_TIMED_OUT"));
  Server().Post("clear-faults", engine::Json::object());
  Tap("#retry");
  WaitForPage("/group-battle/");

  // The page of the failure is the view's own: the shell reads and logs only the loads of the server's pages.
  EXPECT_FALSE(log.Has("data:"));
}

}  // namespace
