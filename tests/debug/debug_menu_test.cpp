/*
 * Launches the game as different build types and works the debug tools as a tester would, by key,
 * by tap or by holding the version text. The simulated phone stands in for the server, the
 * preferences and the device, so a test can hold a reply back, send it late or look at what was
 * stored. It outlives a single launch, which lets tests check what the next start remembers. Other
 * cases look at the menu's place above the pop-ups, the old header's layout, and the release
 * build, which must have none of this.
 */
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/config/settings.h"
#include "kits/debug_panel/debugger.h"
#include "shell/bars/legacy_header.h"
#include "support/api_replies.h"
#include "support/game_test.h"

namespace {

using support::ApiRefusal;
using support::ApiSuccess;

constexpr const char* kStart = "/api/start/";
constexpr const char* kServer = "DebugUiCanvas/DebugMenu/Message/Text";

// Only the fields are written here; ApiSuccess puts the rest of a successful answer around them.
std::string StartReply(int assetVersion) {
  return ApiSuccess(fmt::format(R"("player_status": "normal", "asset_version": {})", assetVersion));
}

class DebugMenu : public GameTest {
 protected:
  DebugMenu() { phone.http.Answer("/api/start/master", ApiSuccess(R"("result": [])")); }

  // The build type has to be set before Launch. The seconds after it carry the game to a title
  // that can be used. Server answers must be in place before this call too, since the title
  // already asks.
  void OpenTitle(std::string buildType) {
    options.buildType = std::move(buildType);
    Launch();
    StepSeconds(3.5);
  }
  static std::string Message() { return FindObject(kServer)->Get<Text>()->GetText(); }
  // Whether the title's button can be pressed, which depends on having a usable answer from the
  // server.
  static bool MayStart() {
    return FindObject("TitleScreen/Buttons/Start/StartButton")->Get<Button>()->IsInteractable();
  }
};

TEST_F(DebugMenu, PickingAServerAsksItForItsBundlesAndRemembersItForTheNextStart) {
  phone.http.Answer(kStart, StartReply(6));
  OpenTitle("debug");
  PressKey(platform::Key::DebugMenu);
  Step();
  EXPECT_EQ(Message(), "開発サーバーに接続可能になった\nアセットバンドルバージョン6");

  // From here on requests stay open, so the state between asking and being answered can be looked
  // at.
  phone.http.Hold(kStart);
  Tap("ステージ２");
  Step();
  EXPECT_EQ(Message(), "アセットバンドルのバージョン取得中...");
  EXPECT_FALSE(MayStart());
  EXPECT_EQ(phone.http.Last(kStart).Field("model"), phone.device.Model());
  // The pick is stored at once, before the server has answered. The value 5 is read back as
  // staging2 after the second launch.
  EXPECT_EQ(phone.preferences.GetInt("BuildType"), 5);

  phone.http.Last(kStart).Reply(StartReply(9));
  Step(2);
  EXPECT_EQ(Message(), "ステージ２サーバーに接続可能になった\nアセットバンドルバージョン9");
  EXPECT_EQ(phone.preferences.GetInt("serverBundleVersion"), 9);
  EXPECT_TRUE(MayStart());

  // The same phone with its preferences, and still a "debug" build: the stored pick decides the
  // server.
  Launch();
  EXPECT_EQ(Settings::Instance()->Buildtype, BuildType::staging2);
}

TEST_F(DebugMenu, TheAnswerOfAServerThatHasBeenLeftIsIgnored) {
  phone.http.Answer(kStart, StartReply(6));
  OpenTitle("local");
  PressKey(platform::Key::DebugMenu);
  Step();
  EXPECT_EQ(phone.http.Count(kStart), 1) << "a local build asks nothing until a server is picked";

  phone.http.Hold(kStart);
  Tap("ステージ１");
  Step();
  Tap("開発");
  Step();
  // Request 0 was the title's own, 1 belongs to the server picked first and 2 to the one picked
  // after it. Answering 1 now is the late reply that must change neither the message nor the
  // stored version.
  phone.http.Requests(kStart)[1]->Reply(StartReply(7));
  Step(2);
  EXPECT_EQ(Message(), "アセットバンドルのバージョン取得中...");
  // This request belongs to the current pick, so its failure does have to show.
  phone.http.Last(kStart).Fail();
  Step(2);
  // Searching backwards from position 0 can only match at the very start, so this asks whether the
  // message begins with the word for error. The reason in the middle is left open.
  EXPECT_EQ(Message().rfind("エラー：", 0), 0u) << Message();
  EXPECT_TRUE(Message().ends_with("\nもう一度やり直してください"));
  EXPECT_NE(phone.preferences.GetInt("serverBundleVersion"), 7);
  EXPECT_FALSE(MayStart());
}

TEST_F(DebugMenu, TheReadOutsShowTheStoredPrefixOrSayThatThereIsNone) {
  phone.http.Answer(kStart, StartReply(6));
  // The order matters: preferences last from one launch to the next, so the case without a prefix
  // has to run before one is stored.
  for (const char* prefix : {"", "feature-7"}) {
    SCOPED_TRACE(prefix);
    if (*prefix) phone.preferences.SetString("domainPrefix", prefix);
    OpenTitle("debug");
    PressKey(platform::Key::DebugMenu);
    Step();
    Tap("情報表示");
    Step(2);
    const std::string lines = "DebugUiCanvas/DebugUiReadOutsLayer/DebugUiReadOuts/Lines/Prefix/";
    // With nothing stored the line is empty, and the separate text for "not set" takes its place.
    EXPECT_EQ(FindObject(lines + "Branch")->Get<Text>()->GetText(), prefix);
    EXPECT_EQ(Sees("未設定"), !*prefix);
  }
}

TEST_F(DebugMenu, TheOldestHeaderHasAButtonOfItsOwn) {
  phone.http.Answer(kStart, StartReply(6));
  OpenTitle("debug");
  PressKey(platform::Key::DebugMenu);
  Step();
  Tap("旧式の上帯");
  StepUntilScene("LegacyHeader", 1);
  Tap("療養の記録");
  Step(3);
  EXPECT_TRUE(FindObject("Header/Gauge1/Healing")->IsActiveInScene());
  const auto inset = [](std::string_view path) {
    return FindObject(path)->Get<legacy_header::ScreenTexture>()->pixelInset;
  };
  const auto mark = inset("Header/Gauge1/Healing");
  // The mark's right edge may touch the name's left edge but not pass it.
  EXPECT_LE(mark.x + mark.width, inset("Header/Gauge1/Name").x) << "the mark covers none of the gauge's name";

  // The first record comes in the frame the header is shown; it must be read as one that comes later.
  const auto header = FindObject("Header")->Get<legacy_header::Header>();
  EXPECT_EQ(header->scoreLevel->_score, 7);
  EXPECT_EQ(header->gaugeObj2->interval, 3);
  // Collects the rectangles of the digits in use. Empty or inactive slots are leading places that
  // the number doesn't need.
  const auto shown = [](const legacy_header::Score& row) {
    std::vector<legacy_header::Inset> digits;
    for (const auto& slot : row._scores) {
      if (slot && slot->IsActiveSelf()) digits.push_back(slot->Get<legacy_header::ScreenTexture>()->pixelInset);
    }
    return digits;  // Least significant first.
  };
  const auto mid = [](const legacy_header::Inset& inset) { return inset.y + inset.height / 2; };
  for (const legacy_header::Gauge* gauge : std::initializer_list<const legacy_header::Gauge*>{
           header->gaugeObj1.Get(), header->gaugeObj2.Get(), header->gaugeObj3.Get()}) {
    SCOPED_TRACE(gauge->_gauge_no);
    const auto slash = gauge->_slash->_texture->pixelInset;
    // Since the digits run from the least significant, front() is the rightmost one and back() the
    // leftmost.
    const auto value = shown(*gauge->_score);
    const auto maximum = shown(*gauge->_scoreMax);
    // Both lists must hold something before front() and back() are used on them.
    ASSERT_FALSE(value.empty());
    ASSERT_FALSE(maximum.empty());
    EXPECT_NEAR(mid(slash), mid(maximum.front()), 1.5f);
    // The digit pictures have a tenth of their width to spare at each side.
    EXPECT_GE(slash.x, value.front().x + 0.9f * value.front().width);
    // For example, with digits 20 wide, the slash may reach 2 into the picture of the leftmost
    // digit of the maximum, and as far into the last digit of the value on its other side.
    EXPECT_LE(slash.x + slash.width, maximum.back().x + 0.1f * maximum.back().width);
  }
}

// The server's words and the question whether to quit are the title's highest pop-ups.
TEST_F(DebugMenu, StandsAboveEveryPopUpOfTheTitle) {
  // The refusal raises the server's message and the Back key raises the quit question, so both are
  // up before the menu opens.
  phone.http.Answer(kStart, ApiRefusal("503", "混雑しています"));
  OpenTitle("local");
  PressKey(platform::Key::Back);
  Step(2);
  // If either pop-up were missing, the taps below would prove nothing about what stands on top, so
  // the test ends here.
  ASSERT_TRUE(Sees("混雑しています"));
  ASSERT_TRUE(Sees("ゲームを終了しますか？"));
  PressKey(platform::Key::DebugMenu);
  Step();
  EXPECT_TRUE(CanTap("ステージ１"));
  EXPECT_TRUE(CanTap("DebugUiCanvas/DebugMenu/Close"));
}

// A mouse has one finger: holding the version stands for the phone's three, and a short press does nothing.
TEST_F(DebugMenu, HoldingTheVersionOpensAndClosesTheMenu) {
  phone.http.Answer(kStart, StartReply(6));
  OpenTitle("debug");
  // The menu starts inactive, so it is reached through its parent.
  const auto menu = FindObject("DebugUiCanvas")->FindChild("DebugMenu");
  // The extra step after the release lets the menu's new state settle before it is read.
  const auto hold = [this](double seconds) {
    Press(PointOf("Ver 3.24.0"));
    StepSeconds(seconds);
    Release();
    Step();
  };
  hold(0.3);
  EXPECT_FALSE(menu->IsActiveSelf());
  // The time needed lies between 0.3 and 0.6 seconds. The same gesture opens the menu and,
  // repeated, closes it.
  hold(0.6);
  EXPECT_TRUE(menu->IsActiveSelf());
  hold(0.6);
  EXPECT_FALSE(menu->IsActiveSelf());
}

TEST_F(DebugMenu, AReleaseBuildHasNoneOfTheTools) {
  phone.http.Answer(kStart, StartReply(6));
  // A pick left behind by an earlier build. A release build must ignore it and stay on its own
  // type.
  phone.preferences.SetInt("BuildType", 1);
  OpenTitle("release");
  PressKey(platform::Key::DebugMenu);
  PressKey(platform::Key::DebugPanel);
  Step();
  EXPECT_EQ(Settings::Instance()->Buildtype, BuildType::release);
  EXPECT_FALSE(FindObject("DebugUiCanvas"));
  EXPECT_FALSE(DebugPanel::Debugger::Instance());
  // The only request is the one the title itself makes.
  EXPECT_EQ(phone.http.Count(kStart), 1);
  for (const char* scene : {"Landing", "EffectCheckScene", "DebugSample", "LegacyHeader"}) {
    EXPECT_FALSE(Scenes().Has(scene)) << scene;
  }
}

}  // namespace
