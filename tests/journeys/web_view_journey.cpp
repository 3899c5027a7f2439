/*
 * Tries the platform's web view by itself, on an empty scene in place of the game's own. The
 * fixture owns one view at a time; what a page sends with vexa.send waits in the view until
 * NextMessage moves it into the fixture's queue. The view is let go before every relaunch and
 * before the teardown.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "platform/preferences.h"
#include "platform/web_view.h"
#include "support/journey/journey.h"

namespace {

using platform::PageMessage;
using testing::StartsWith;

// How many of this process's children are the web engine's own.
int WebEngineProcesses() {
  // A process's stat line begins with pid, name, state and parent. Entries that do not read that
  // way are passed over. The name stands in parentheses and Linux cuts it to 15 characters, so
  // only its beginning is compared. Grandchildren are not counted.
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string pid, name, state;
    pid_t parent = 0;
    if (stat >> pid >> name >> state >> parent && parent == getpid()) count += name.starts_with("(QtWebEngine");
  }
  return count;
}

// A web view on an empty scene.
class WebViewJourney : public journey::Journey {
 protected:
  void SetUp() override { LaunchEmpty(); }
  void TearDown() override {
    // Before the base class takes down the game whose platform made the view.
    view.reset();
    Journey::TearDown();
  }

  void LaunchEmpty() {
    view.reset();
    // The callback registers and loads a scene with nothing in it.
    Launch([] {
      engine::Scenes().Register("Empty", [](engine::SceneObject&) {});
      engine::Scenes().Load("Empty");
    });
  }

  void OpenSample() {
    view = engine::Platform().webViews.Create();
    view->SetMargins({.top = 200, .bottom = 700});
    view->SetVisible(true);
    view->Load(Origin() + "/control/sample-page");
  }

  std::string Origin() { return "http://" + options.server.value(); }

  // One take may bring several messages, so all are queued and the oldest is handed out; the rest
  // wait for later calls. Fails if none comes.
  PageMessage NextMessage() {
    const auto hasOne = [this] {
      std::ranges::move(view->TakeMessages(), std::back_inserter(messages));
      return !messages.empty();
    };
    WaitUntil(hasOne, "a page message");
    PageMessage first = messages.front();
    messages.pop_front();
    return first;
  }

  std::unique_ptr<platform::WebView> view;
  std::deque<PageMessage> messages;
};

TEST_F(WebViewJourney, MessagesCarryAnOriginThatAPageCannotChoose) {
  OpenSample();
  Tap("伝令を送る");  // It has to be scrolled to.
  const PageMessage tapped = NextMessage();
  EXPECT_EQ(tapped.text, "console:log=%E5%87%BA%E9%99%A3");
  EXPECT_EQ(tapped.origin, Origin());

  // A page from a data: address has an opaque origin, which is reported as "null". Overwriting
  // window.origin changes only what the frame's own scripts see.
  Page(R"(const frame = document.createElement('iframe');
          frame.src = 'data:text/html,<script>window.origin = "x"; vexa.send("from:frame")</script>';
          document.body.append(frame))");
  const PageMessage framed = NextMessage();
  EXPECT_EQ(framed.text, "from:frame");
  EXPECT_EQ(framed.origin, "null");

  // The page reloads at once, yet the message must arrive whole: 5 bytes for "long:" and 3 in
  // UTF-8 for each of 20000 characters, 60005 in all.
  view->Evaluate("vexa.send('long:' + '長'.repeat(20000)); location.reload()");
  EXPECT_EQ(NextMessage().text.size(), 5 + 3 * 20000);
}

TEST_F(WebViewJourney, PagesAreEquallyWideInAnyWindowAndOnAnySite) {
  options.window = {900, 500};
  // SetUp has already launched in the default window, so the new size needs a launch of its own.
  LaunchEmpty();
  OpenSample();
  EXPECT_NEAR(Page("innerWidth").get<int>(), 375, 1);

  // The browser hands a page of another site its zoom a moment after the navigation, so the page may first see the
  // unzoomed width; what counts is the width it settles at. Waiting for a message fails if none comes.
  view->Load(
      "data:text/html,<script>const report = () => vexa.send('width:' + innerWidth); onload = report; "
      "onresize = report</script>");
  std::string width = NextMessage().text;
  while (!width.starts_with("width:37")) width = NextMessage().text;
}

TEST_F(WebViewJourney, TheWebEngineStartsOnlyWhenTheFirstViewIsMade) {
  // Gives an engine that starts too early the time to show itself.
  Frames(30);
  EXPECT_EQ(WebEngineProcesses(), 0);
  OpenSample();
  WaitUntil([] { return WebEngineProcesses() > 0; }, "the web engine's process");
}

TEST_F(WebViewJourney, CookiesOutliveAViewAndPreferencesALaunch) {
  OpenSample();
  Page("document.cookie = 'clan=oda'; document.cookie");
  // The first view is gone before the second is made, so the cookie cannot live in the view
  // itself.
  view.reset();
  OpenSample();
  EXPECT_EQ(Page("document.cookie"), "clan=oda");

  engine::Prefs().SetInt("koku", 7);
  LaunchEmpty();
  EXPECT_EQ(engine::Prefs().GetInt("koku"), 7);
}

TEST_F(WebViewJourney, LoadsAreReportedAndOnlyTheNetworkFailsThem) {
  using enum platform::PageLoad::Kind;
  // Taking the reports empties the view's list, so each call returns those of its own load.
  const auto load = [this](const std::string& path) {
    view->Load(Origin() + path);
    WaitForQuiet();
    return view->TakeLoads();
  };
  view = engine::Platform().webViews.Create();
  // An address the server does not know still brings an answer, so the load counts as finished;
  // only a server out of reach makes it fail.
  EXPECT_THAT(load("/nowhere"), testing::ElementsAre(testing::FieldsAre(Started, Origin() + "/nowhere"),
                                                     testing::FieldsAre(Finished, Origin() + "/nowhere")));
  Server().Stop();
  EXPECT_THAT(load("/control/sample-page"), testing::Contains(testing::Field(&platform::PageLoad::kind, Failed)));
}

TEST_F(WebViewJourney, TheViewTellsItsUserAgentAndAsksBeforeLeaving) {
  view = engine::Platform().webViews.Create();
  view->RequestUserAgent();
  EXPECT_THAT(NextMessage().text, StartsWith("UserAgent:value=Mozilla%2F5.0%20"));

  OpenSample();
  WaitFor("伝令を送る");
  view->ShowExitDialog();
  Tap("いいえ");
  WaitForGone("ゲームを終了しますか？");
  view->ShowExitDialog();
  WaitFor("ゲームを終了しますか？");
  Back();
  WaitForGone("ゲームを終了しますか？");
  // Neither "no" nor the back key may send anything. This also ensures that the message read below
  // is the answer to the last dialog.
  EXPECT_TRUE(view->TakeMessages().empty());

  view->ShowExitDialog();
  WaitFor("ゲームを終了しますか？");
  EXPECT_TRUE(Sees("終了の確認"));
  Shot("exit-dialog");
  Tap("はい");
  const PageMessage answer = NextMessage();
  EXPECT_EQ(answer.text, "AlertDialog:decision=OK");
  // The answer comes from the dialog and not from a page, so it has no origin.
  EXPECT_EQ(answer.origin, "");
}

}  // namespace
