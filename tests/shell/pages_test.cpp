/*
 * Runs the scene that hosts the game's web pages against a simulated browser and checks both
 * directions of traffic. The page sends text commands of the form name:arguments, which change
 * scenes, preferences, sounds, purchases or the address shown; the game answers by loading
 * addresses and running scripts. The tests send a command, step once and look at the browser, the
 * log and the simulated phone. Further groups cover the login that waits for a user agent, the
 * limits on addresses and foreign sites, page margins, command parsing, the chat keyboard and push
 * registration.
 */
#include "app/application.h"
#include "engine/net/url.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "foundation/config/settings.h"
#include "foundation/core/shell_link.h"
#include "foundation/net/auth.h"
#include "foundation/records/web_api_result.h"
#include "platform/preferences.h"
#include "shell/pages/page_command.h"
#include "shell/pages/page_margins.h"
#include "shell/pages/touch_screen_keyboard.h"
#include "shell/pages/webview.h"
#include "shell/push/notification_manager.h"
#include "support/game_test.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr std::string_view kLoginPath = "/nologin/login/auth/?";

// Scene "Main" with its web view, before any page has spoken.
class PageHostTest : public GameTest {
 protected:
  // The catch-all answer has to be in place before the launch sends its first requests, and the
  // bundle version before any page can send display settings.
  void Open() {
    phone.http.Answer("*", "");
    Launch("Main");
    Prefs().SetInt("clientBundleVersion", 1);  // Display settings would otherwise send the player to the downloads.
    StepSeconds(2);                            // The fade clears.
  }

  // Looked up afresh at each use, because another launch creates a browser with a load list of its
  // own.
  support::Browser& View() { return phone.webViews.Last(); }
  // What the game did last with the API host: the path and query it opened.
  std::string LastPath() {
    // Leaves the host out, so a check that is about the host has to compare it separately.
    const auto url = Url::Parse(View().loads.back()).value();
    return url.path + (url.query.empty() ? "" : "?" + url.query);
  }
  // Searches every load of the current view, since a login may already have been followed by
  // another page.
  bool HasOpenedLogin() {
    return std::ranges::any_of(View().loads,
                               [](const std::string& load) { return load.find(kLoginPath) != std::string::npos; });
  }
  // A message is handled in the step after it arrives, not while it is being sent.
  void FromPage(std::string message) {
    View().Send(std::move(message));
    Step();
  }
};

TEST_F(PageHostTest, TheLoginWaitsForTheUserAgentAndAnyPageOpenedMeanwhileCallsItOff) {
  // Without a user agent the login has nothing to put in its address, so even three seconds bring
  // no load.
  phone.webViews.userAgent.reset();
  Open();
  StepSeconds(3);
  EXPECT_THAT(View().loads, IsEmpty());

  View().SendOwn("UserAgent:value=Mozilla%2F5.0%20Test");
  Step(2);
  ASSERT_TRUE(HasOpenedLogin());
  // The value is decoded on arrival, and on the way out only the space is encoded again while the
  // slash stays.
  EXPECT_THAT(View().loads.back(), HasSubstr("user_agent=Mozilla/5.0%20Test"));

  Launch("Main");
  Step(2);
  // Opening a page cancels the waiting login for good: the user agent that arrives afterwards must
  // not replace the page with it.
  FindComponent<Webview>()->LoadURL("/koban");
  View().SendOwn("UserAgent:value=UA");
  Step(2);
  EXPECT_FALSE(HasOpenedLogin());
  EXPECT_EQ(LastPath(), "/koban");
}

// The pages ask in the title's own question, over everything; the back key answers no, and a yes quits.
TEST_F(PageHostTest, TheBackKeyAsksTheGamesOwnQuestionWhichItAlsoDismisses) {
  Open();
  Step();
  // Title and question both have to be visible, so a half-built or half-closed dialog does not
  // count as asking.
  const auto asking = [] { return Sees("終了の確認") && Sees("ゲームを終了しますか？"); };
  Back();
  Step();
  EXPECT_TRUE(asking());
  Back();
  Step(2);
  EXPECT_FALSE(asking());
  // The second press answered the open question instead of asking again, so the count stays at 1.
  EXPECT_EQ(View().exitDialogs, 1);

  Back();
  Step();
  Tap("いいえ");
  Step();
  EXPECT_FALSE(asking());
  EXPECT_FALSE(Game().WantsToQuit());
  Back();
  Step();
  Tap("はい");
  Step(2);
  EXPECT_FALSE(asking());
  EXPECT_TRUE(Game().WantsToQuit());
}

TEST_F(PageHostTest, APageSetBeforehandOpensInsteadOfTheLoginAndOnlyOnce) {
  // Set before the launch, because the scene takes the page and empties the field when it opens. A
  // later visit then goes to the login again.
  ShellLink::LoadPage() = "/general";
  Open();
  EXPECT_EQ(LastPath(), "/general");
  EXPECT_TRUE(ShellLink::LoadPage().empty());
  StepSeconds(1);
  EXPECT_FALSE(HasOpenedLogin());
}

TEST_F(PageHostTest, TheBackKeyAsksOnlyOncePagesHaveSpokenAndAConfirmationQuits) {
  phone.webViews.userAgent.reset();
  Open();
  // No page has sent a message yet, so the back key has nothing to ask about. The first message,
  // here the user agent, is what makes it work.
  Back();
  EXPECT_EQ(View().exitDialogs, 0);
  View().SendOwn("UserAgent:value=UA");
  Step();
  Back();
  EXPECT_EQ(View().exitDialogs, 1);
  // The decision arrives as a message of the view: NO leaves the game running, and only OK makes
  // it quit.
  View().SendOwn("AlertDialog:decision=NO");
  Step();
  EXPECT_FALSE(Game().WantsToQuit());
  View().SendOwn("AlertDialog:decision=OK");
  Step();
  EXPECT_TRUE(Game().WantsToQuit());
}

TEST_F(PageHostTest, ClosingNamesHideTheViewAndStillReachTheBridge) {
  Open();
  ASSERT_TRUE(View().visible);
  for (const char* message : {"close:", "sceneto:", "kesto:close"}) {
    // The view is hidden from the second round on, and this command has to bring it back. It
    // therefore also proves that a hidden page's messages are still handled.
    FromPage("url:url=/my/my");
    ASSERT_TRUE(View().visible);
    FromPage(message);
    EXPECT_FALSE(View().visible) << message;
  }
  FromPage("kesto:open");
  FromPage("url:url=/my/my");
  EXPECT_TRUE(View().visible);
}

// A page's path always stays on the API host, and its whole addresses only go where a page may lead.
TEST_F(PageHostTest, AddressesFromPagesStayOnTheHostOrAreRefused) {
  Open();
  // Put directly behind the host name, the "@" would turn the real host into a user name and lead
  // to the other site. A slash goes in between, which makes the whole text a path.
  FromPage("url:url=@elsewhere.test/steal");
  EXPECT_EQ(Url::Parse(View().loads.back())->host, Url::Parse(View().loads.front())->host);
  EXPECT_EQ(LastPath(), "/@elsewhere.test/steal");
  // Spaces and Japanese are encoded on the way to the view; what is encoded already stays.
  FromPage("url:url=%2Fshop%20%E5%88%80%3Fq%3D%2520");
  EXPECT_THAT(View().loads.back(), EndsWith("/shop%20%E5%88%80?q=%20"));

  const std::size_t loads = View().loads.size();
  // Each refused text is tried both in the view and in the device's browser: schemes other than
  // the web's, an address without a scheme, and nothing at all.
  for (const char* refused :
       {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,x", "elsewhere.test/x", ""}) {
    FromPage(fmt::format("externalurl:url={}", PercentEncode(refused)));
    FromPage(fmt::format("externalbrowser:url={}", PercentEncode(refused)));
  }
  EXPECT_EQ(View().loads.size(), loads);
  EXPECT_THAT(phone.device.openedInBrowser, IsEmpty());

  // The semicolon has to arrive encoded, since a bare one would end the argument. The device's
  // browser gets the decoded address with its space.
  FromPage("externalbrowser:url=https%3A%2F%2Fguide.test%2Fa%20b%3Bc");
  EXPECT_THAT(phone.device.openedInBrowser, ElementsAre("https://guide.test/a b;c"));
  FromPage("externalurl:url=https%3A%2F%2Fguide.test%2F");
  EXPECT_EQ(View().loads.back(), "https://guide.test/");
}

TEST_F(PageHostTest, ASiteOfAnotherHostMayOnlyCloseItselfOrLeadBack) {
  Open();
  const std::size_t scripts = View().scripts.size();
  // The second argument names the site the message comes from. A purchase, a script and a scene
  // change are all dropped, and the log notes it.
  View().Send("purchase:o=a;i=100koban", "https://guide.test");
  View().Send("javascript:javascript=alert(1)", "https://guide.test");
  View().Send("alltop:", "https://guide.test");
  Step(2);
  EXPECT_FALSE(phone.store.PendingConfirmation());
  EXPECT_EQ(View().scripts.size(), scripts);
  EXPECT_EQ(Scenes().ActiveName(), "Main");
  EXPECT_TRUE(log.Has("Dropped the page command \"purchase\""));

  View().Send("close:", "https://guide.test");
  Step();
  EXPECT_FALSE(View().visible);
  // Leading back is allowed because the path is opened on the API host, whichever site asked for
  // it.
  View().Send("url:url=/settings", "https://guide.test");
  Step();
  EXPECT_EQ(LastPath(), "/settings");
}

TEST_F(PageHostTest, TheLogNeverShowsTheDeviceIdOrTheVersionCode) {
  Open();
  // The login address carries the device id and the version code, so it must have been opened, or
  // the search below would find nothing to object to.
  ASSERT_TRUE(HasOpenedLogin());
  FromPage("auth:redirect_url=%2Fsettings");
  // Text that a page logs is masked too: the encoded device_id=leaked has to lose its value before
  // it is written.
  FromPage("console:log=device_id%3Dleaked%26x");
  for (const auto& line : log.Lines()) {
    EXPECT_THAT(line.text, testing::Not(HasSubstr(phone.device.id)));
    EXPECT_THAT(line.text, testing::Not(HasSubstr("version_code=3")));
    EXPECT_THAT(line.text, testing::Not(HasSubstr("leaked")));
  }
}

// The margins of the page between the bars, and of a page in a panel, on screens of several shapes.
TEST(PageMarginsTest, FitTheDesignAreaOfAnyScreen) {
  struct Case {
    Vec2 screen;
    platform::Margins expected;
  };
  // The numbers fit a 750 by 1334 area centred on the screen. At 1080 by 2160 it is about 1921
  // high, which leaves 119.5 above and below; with a bar of 130 that makes 249.5, cut to 249. At
  // 1536 by 2048 it is about 1151 wide, which leaves 192 at each side.
  for (const Case& c : {Case{{1536, 2048}, {192, 130, 192, 130}}, Case{{1080, 2160}, {0, 249, 0, 249}},
                        Case{{750, 1334}, {0, 130, 0, 130}}}) {
    const auto margins = PageMargins::BetweenBars(c.screen, 130, 130);
    EXPECT_EQ(margins, c.expected) << c.screen.x << "x" << c.screen.y;
  }
  // The two vectors are the panel's corners as fractions of the screen. In the last case a panel
  // from 0.05 to 0.95 leaves 5 percent of 1080, or 54, at each side.
  for (const auto& [screen, low, high, expected] :
       {std::tuple{Vec2{1080, 2160}, Vec2{0, 0}, Vec2{1, 1}, platform::Margins{0, 100, 0, 150}},
        std::tuple{Vec2{1536, 2048}, Vec2{0, 0}, Vec2{1, 1}, platform::Margins{267, 0, 267, 0}},
        std::tuple{Vec2{1080, 1920}, Vec2{0, 0}, Vec2{1, 1}, platform::Margins{75, 0, 75, 0}},
        std::tuple{Vec2{1080, 2160}, Vec2{0.05f, 0.1f}, Vec2{0.95f, 0.85f}, platform::Margins{54, 459, 54, 389}}}) {
    EXPECT_EQ(PageMargins::InPanel(screen, low, high), expected) << screen.x << "x" << screen.y;
  }
}

TEST(PageCommandTest, SplitsAtTheFirstColonAndReadsPairsUntilTheFirstFault) {
  // Later colons belong to the arguments and an empty name is accepted; only text without any
  // colon is no command.
  EXPECT_EQ(PageCommand::Parse("go:p:q")->argumentText, "p:q");
  EXPECT_EQ(PageCommand::Parse(":x")->name, "");
  EXPECT_FALSE(PageCommand::Parse("no colon"));

  using Pairs = PageArguments;
  // Reading keeps the pairs before a fault: a repeated key ends it with the first value in place,
  // and a key without "=" yields no pair. Values accept "+" for a space as well as the %u form.
  for (const auto& [text, expected] :
       {std::pair{"", Pairs{}}, std::pair{"blank", Pairs{}}, std::pair{"ios-log", Pairs{}},
        std::pair{"k=v;", Pairs{{"k", "v"}}}, std::pair{"k=1;k=2", Pairs{{"k", "1"}}},
        std::pair{"k=a=b", Pairs{{"k", "a"}}}, std::pair{"k", Pairs{}},
        std::pair{"k=%E3%81%82+x;u=%u3042", Pairs{{"k", "あ x"}, {"u", "あ"}}}}) {
    EXPECT_EQ((PageCommand{"x", text}.Arguments()), expected) << text;
  }
}

TEST(ChatKeyboardTest, EscapesEveryUnitAndReadsEscapesBack) {
  // Escapes work on UTF-16 units, so a character outside the basic plane becomes two of them, and
  // plain letters are escaped as well.
  EXPECT_EQ(TouchScreenKeyboardController::GetFullWordEncoded("あA𠮷"), "\\u3042\\u0041\\uD842\\uDFB7");
  // Only a small "u" starts an escape, while its hex digits may be in either case.
  EXPECT_EQ(TouchScreenKeyboardController::DecodeEncodedNonAsciiCharacters("x\\u3042\\U3042\\u30zz"),
            "xあ\\U3042\\u30zz");
}

class ChatKeyboardFlowTest : public PageHostTest {
 protected:
  std::string Typed(const std::string& passed, const std::string& typed = {}) {
    // Encoded twice, because the text is decoded once as a command argument and once more for the
    // keyboard.
    FromPage("showkeyboard:textvalue=" + PercentEncode(PercentEncode(passed)));
    Step();
    if (!typed.empty()) Type(typed);
    Tap("決定");
    Step(2);
    // The text comes back as the last script run in the page, after the confirming button has
    // closed the keyboard.
    return View().scripts.at(View().scripts.size() - 1);
  }
};

TEST_F(ChatKeyboardFlowTest, TheTextIsCutAt140UnitsWithoutHalfACharacterAndHandedBack) {
  Open();
  EXPECT_EQ(Typed("\\u3042"), "chatDeviceAction(\"\\u3042\");");
  EXPECT_EQ(Typed(""), "chatDeviceAction(\"\");");

  const std::string script = Typed(std::string(141, 'a'));
  EXPECT_EQ(std::ranges::count(script, 'u'), 140);
  // The 140th unit would be the first half of a pair.
  const std::string cut = Typed(std::string(139, 'a') + "𠮷");
  EXPECT_EQ(std::ranges::count(cut, 'u'), 139);
  EXPECT_THAT(cut, testing::Not(HasSubstr("D842")));
}

// The commands that lead to another scene, each from a fresh visit of "Main".
TEST_F(PageHostTest, SceneCommandsLeadWhereThePageAsks) {
  struct Case {
    std::string message;
    std::string scene;
  };
  // Names are matched by case, so "Enterroom" leads nowhere, and a scenario id that is not a
  // number leaves the player in the scene.
  const std::vector<Case> cases = {
      {"enterroom:hash=abcdefghijklmnop", "stage"}, {"scenariostart:scenario_id=12", "Scenario"},
      {"scenariostart:scenario_id=x12", "Main"},    {"scenechange:scenename=General", "General"},

      {"Enterroom:hash=abcdefghijklmnop", "Main"},  {"alltop:", "root"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The command before may have left "Main", so each one starts from a new launch.
    Open();
    FromPage(c.message);
    Step(2);
    EXPECT_EQ(Scenes().ActiveName(), c.scene);
  }
  // Preferences outlast the launches, so these values come from the whole run. Open sets the
  // bundle version to 1 each time, so the -1 was written during the last visit.
  EXPECT_EQ(Prefs().GetString("roomHashKey"), "abcdefghijklmnop");
  EXPECT_EQ(Prefs().GetString("isComingFromWeb"), "true");
  EXPECT_EQ(Prefs().GetInt("scenario_id"), 12);
  EXPECT_EQ(Prefs().GetInt("ClearCache"), 1);
  EXPECT_EQ(Prefs().GetInt("clientBundleVersion"), -1);
}

TEST_F(PageHostTest, CommandsWithinTheSceneAct) {
  Open();
  const auto scripts = [this] { return View().scripts; };
  FromPage("header:displaySettingInfo=" + PercentEncode(R"({"player_name":"信長","is_ui_change":true})"));
  ASSERT_TRUE(ShellLink::HeaderInfo());
  EXPECT_EQ(ShellLink::HeaderInfo()->player_name, "信長");
  FromPage("headerasset:displaySettingInfo=" + PercentEncode(R"({"player_name":"秀吉","is_ui_change":true})"));
  EXPECT_EQ(ShellLink::HeaderInfo()->player_name, "秀吉");
  // Text that cannot be parsed leaves the last good record in place.
  FromPage("headerasset:displaySettingInfo=" + PercentEncode("[not an object"));
  EXPECT_EQ(ShellLink::HeaderInfo()->player_name, "秀吉");

  // One command carries two settings: the sound goes to a preference, while the look is changed in
  // the current header record.
  FromPage("setting:bgm=off;changenewui=off");
  EXPECT_EQ(Prefs().GetInt("MUTE"), 1);
  EXPECT_FALSE(ShellLink::HeaderInfo()->is_ui_change);
  FromPage("soundcheck:");
  EXPECT_EQ(scripts().back(), R"(setSound("off");)");
  FromPage("setting:bgm=on");
  FromPage("soundcheck:");
  EXPECT_EQ(scripts().back(), R"(setSound("on");)");

  // Both commands play one sound each: a scene change without a scene name stays where it is but
  // is still heard. Counting from here leaves out sounds played earlier.
  const int sounds = log.Count("Play SE: ");
  FromPage("sound:audioName=1");
  FromPage("scenechange:");
  EXPECT_EQ(log.Count("Play SE: "), sounds + 2);

  FromPage("javascript:javascript=switchMenuDisplay()%3B");
  EXPECT_EQ(scripts().back(), "switchMenuDisplay();");
  FromPage("auth:redirect_url=%2Fsettings");
  EXPECT_THAT(View().loads.back(), AllOf(HasSubstr(kLoginPath), EndsWith("redirect_url=/settings")));
  FromPage("UserAgent:value=Mozilla%2F9");
  EXPECT_EQ(Auth::Instance()->GetUserAgent(), "Mozilla/9");
  FromPage("webview:");
  EXPECT_TRUE(FindComponent<Webview>()->isWebviewReady);
  FromPage("clearCache:");
  EXPECT_EQ(phone.webViews.cacheClearings, 1);
  EXPECT_EQ(Prefs().GetInt("CacheClear"), 1);
  FromPage("console:log=%E5%87%BA%E9%99%A3");
  EXPECT_TRUE(log.Has("出陣"));

  FromPage("purchase:o=x;i=100koban");
  // Only the known system letter starts a purchase; with any other the item is ignored and the log
  // says so.
  EXPECT_TRUE(log.Has("Unknown OS: x"));
  EXPECT_FALSE(phone.store.PendingConfirmation());
  FromPage("purchase:o=a;i=100koban");
  // The purchase waits for the player's confirmation, whose dialog appears a step later.
  EXPECT_EQ(phone.store.PendingConfirmation(), "100koban");
  Step();
  EXPECT_TRUE(Sees("コバン 100枚"));

  FromPage("adjustevent:event=abc123");
  FromPage("velbinevent:event=def456;pid=7");
  const auto& sent = phone.analytics.Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[sent.size() - 2].token, "abc123");
  EXPECT_EQ(sent.back().token, "def456");
  // Arguments of velbinevent other than the event itself travel along as callback parameters.
  EXPECT_THAT(sent.back().callbackParameters, ElementsAre(std::pair<std::string, std::string>("pid", "7")));
}

// The names that pages still send, and those without their required argument, change nothing that a player sees.
TEST_F(PageHostTest, CommandsOfNoEffectOrWithoutTheirArgumentDoNothing) {
  Open();
  // Opening a page first keeps a pending login from adding a load while the comparison runs.
  FromPage("url:url=/my/my");
  // These are copies; a reference would compare the lists with themselves and notice no change.
  const auto loads = View().loads;
  const auto scripts = View().scripts;
  for (const char* message : {"resetbadge:number=0", "assetdownload:", "loadEquipment:", "showhubraplay:", "cookie:",
                              "url:", "externalurl:", "javascript:", "header:", "enterroom:", "sound:", "bgm:",
                              "showkeyboard:", "purchase:o=a", "adjustevent:", "AlertDialog:", "unknown:x=1"}) {
    FromPage(message);
  }
  // One more frame than a command needs, so that a delayed scene change would show as well.
  Step(2);
  EXPECT_EQ(View().loads, loads);
  EXPECT_EQ(View().scripts, scripts);
  EXPECT_EQ(Scenes().ActiveName(), "Main");
  EXPECT_FALSE(phone.store.PendingConfirmation());
  EXPECT_FALSE(FindObject("Keyboard(Clone)"));
  EXPECT_FALSE(Game().WantsToQuit());
}

TEST_F(PageHostTest, TheLoginCarriesThePushIdAndTheTokenPollSendsNothingWithoutAToken) {
  // The push service starts with the title and outlives it.
  Launch();
  LoadScene("Main");
  StepSeconds(2);
  const auto playerId = phone.push.PlayerId();
  ASSERT_TRUE(playerId);
  // The ampersands on both sides make sure that the parameter holds the complete id and nothing
  // more.
  EXPECT_THAT(View().loads.back(), HasSubstr("&onesignal=" + *playerId + "&"));
  EXPECT_EQ(phone.push.Tags().at("is_test"), Settings::Instance()->isRelease() ? "False" : "True");
  EXPECT_TRUE(log.Has(fmt::format("Push player id: {}, token: ***", *playerId)));
  // Without a device token the poll may run for a minute and still send nothing.
  StepSeconds(60);
  EXPECT_EQ(phone.http.Count("/push-notification/gcm-register"), 0);

  // A token source that holds the empty text has a token all the same.
  phone.http.Answer("/push-notification/gcm-register", "registered");
  // The poll asks whether a token is set, not whether it has any characters, so the empty text is
  // registered.
  AndroidNotification::DeviceToken() = "";
  StepSeconds(6);
  ASSERT_EQ(phone.http.Count("/push-notification/gcm-register"), 1);
  const auto& registration = phone.http.Last("/push-notification/gcm-register");
  EXPECT_EQ(registration.Field("reg_id"), "");
  EXPECT_THAT(registration.Field("ua"), StartsWith("Android Mozilla/5.0"));
  // After one successful registration the poll sends no more, so the count stays at 1.
  StepSeconds(11);
  EXPECT_EQ(phone.http.Count("/push-notification/gcm-register"), 1);
}

}  // namespace
