/*
 * Drives the request layer of a scene against a fake network. A test sends requests through the
 * road, answers or fails the ones that wait, steps some frames, and then checks the callbacks that
 * ran, the texts on screen and the active scene. The Shop scene builds the road, so it has to load
 * before a request can be sent. Later tests watch the periodic connection check and the query that
 * identifies the phone at login.
 */
#include "foundation/net/layout/request_road.h"

#include "engine/base/error.h"
#include "engine/scene/scenes.h"
#include "foundation/config/settings.h"
#include "foundation/core/shell_link.h"
#include "foundation/net/auth.h"
#include "foundation/net/connection_checker.h"
#include "foundation/net/www_utility.h"
#include "foundation/records/web_api_result.h"
#include "support/api_replies.h"
#include "support/engine_test.h"

namespace {

using support::ApiRefusal;
using support::ApiSuccess;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class RequestRoad : public EngineTest {
 protected:
  RequestRoad() {
    for (const auto* name : {"root", "Main", "Scenario"}) Scenes().Register(name, [](SceneObject&) {});
    Scenes().Register("Shop", [this](SceneObject& scene) { road = BuildRequestRoad(scene); });
    Scenes().Load("Shop");
    Step(2);
  }

  void Send(const std::string& path) {
    WebRequestParameters request("http://game.test" + path);
    request.addRequestParamByStringList("ids", {"12", "34"});
    // Both callbacks write to one list, so heard shows which of them ran and in what order across
    // requests.
    request.wwwCallBack.Add(road, [this, path] { heard.push_back(path); });
    request.onRefused.Add(road, [this] { heard.push_back("refused"); });
    road->RequestByWebRequestParam(std::move(request));
  }
  void Reply(const std::string& path, std::string body) {
    // A request must be waiting at this path, put there by Send or by a tap on the retry button.
    phone.http.Waiting(path).Reply(std::move(body));
    Step(3);
  }

  Ref<WebRequestFactory> road;
  std::vector<std::string> heard;
};

TEST_F(RequestRoad, TheCommonFieldsComeFirstAndAReportedAgentReplacesThePhones) {
  Send("/a");
  EXPECT_THAT(phone.http.Last().Header("User-Agent"), EndsWith("quillmark-android"));
  Auth::Instance()->SetUserAgent("Page/1");
  Send("/a");
  const platform::Fields form{
      {"device_id", phone.device.id}, {"ua", "Page/1"}, {"app_version", "3.24.0"}, {"ids", "12,34"}};
  EXPECT_EQ(phone.http.Last().request.form, form);
  EXPECT_EQ(phone.http.Last().Header("User-Agent"), "Page/1");
}

TEST_F(RequestRoad, WhatIsNoReplyOfTheApiOffersARetryThatBringsTheIndicatorBack) {
  road->SetGaugeless();
  Send("/buy");
  // Each turn's retry sends the request that the next turn answers. The one from the fourth turn
  // is still waiting after the loop and gets the good reply, so heard holds a single entry after
  // five requests.
  for (const auto* body : {"", "<html>502</html>", R"({"success": true})", R"({"common": {"succ)"}) {
    SCOPED_TRACE(body);
    Reply("/buy", body);
    EXPECT_FALSE(Sees("通信中"));
    Tap("リトライ");
    Step();
    EXPECT_TRUE(Sees("通信中"));
    EXPECT_FALSE(Sees("リトライ"));
  }
  EXPECT_THAT(heard, IsEmpty());
  Reply("/buy", ApiSuccess());
  EXPECT_THAT(heard, ElementsAre("/buy"));
}

TEST_F(RequestRoad, AReplyThatItsScreenCannotReadOffersARetryInsteadOfAnEndlessIndicator) {
  log.ExpectError("The reply of http://game.test/stones could not be read: An absent Response::Scenario was used");
  road->SetGaugeless();
  WebRequestParameters request("http://game.test/stones");
  request.wwwCallBack.Add(road, [] { throw engine::Failure("An absent Response::Scenario was used"); });
  road->RequestByWebRequestParam(std::move(request));
  Reply("/stones", ApiSuccess());
  EXPECT_FALSE(Sees("通信中"));
  Tap("リトライ");
  EXPECT_EQ(phone.http.Count("/stones"), 2);
  // The callback's exception is reported by the expected line above and leaves no general
  // exception entry.
  EXPECT_EQ(log.Count("Exception: "), 0);
}

TEST_F(RequestRoad, ARetryRepeatsTheRequestThatFailedAndNoOther) {
  for (const auto* path : {"/list", "/buy", "/equip"}) Send(path);
  phone.http.Waiting("/list").Fail(500);
  Step();
  Reply("/buy", ApiSuccess());
  Tap("リトライ");
  EXPECT_EQ(phone.http.Count("/list"), 2);
  // Three sends and one retry. Had the road kept just its latest request, the tap would have
  // repeated /equip.
  EXPECT_EQ(phone.http.Count(), 4);
}

TEST_F(RequestRoad, ARefusalEndsTheBusyOverlayAndShowsTheServersWords) {
  road->SetGaugeless();
  Send("/buy");
  Reply("/buy", ApiRefusal("402", "コバンが足りません"));
  EXPECT_THAT(VisibleTexts(), testing::UnorderedElementsAre("402", "コバンが足りません", "閉じる"));
  EXPECT_THAT(heard, ElementsAre("refused"));
  Tap("閉じる");

  Send("/buy");
  Reply("/buy", R"({"common": {"success": false}})");
  EXPECT_THAT(VisibleTexts(), testing::UnorderedElementsAre("エラー", "通信エラーが発生しました", "閉じる"));
  Tap("閉じる");

  Send("/buy");
  Reply("/buy", ApiRefusal("500", "エラーが発生しました。MYページへ戻ります。"));
  Tap("OK");
  EXPECT_EQ(Scenes().ActiveName(), "Main");
}

TEST_F(RequestRoad, AnUnreadScenarioOpensUnlessTheRequestIsAScenarios) {
  // Both requests get this same reply, so the path alone decides: the scenario's own request stays
  // in Shop, while /buy stores id 3 and opens Scenario. The callback runs in both cases.
  const auto unread = ApiSuccess({}, R"("unread_scenario_id": 3)");
  Send("/api/scenario/end");
  Reply("/api/scenario/end", unread);
  EXPECT_EQ(Scenes().ActiveName(), "Shop");
  Send("/buy");
  Reply("/buy", unread);
  EXPECT_EQ(Scenes().ActiveName(), "Scenario");
  EXPECT_EQ(Prefs().GetInt("scenario_id"), 3);
  EXPECT_THAT(heard, ElementsAre("/api/scenario/end", "/buy"));
}

TEST_F(RequestRoad, DisplaySettingsCountOnlyWhereThereIsAHeader) {
  const auto newerBundles = ApiSuccess({}, R"("display_setting_info": {"level": 7, "asset_version": 9})");
  Send("/a");
  Reply("/a", newerBundles);
  EXPECT_FALSE(ShellLink::HeaderInfo());
  EXPECT_EQ(Scenes().ActiveName(), "Shop");

  int levelShown = 0;
  // The listener reads the stored info itself, so levelShown becomes 7 only if the road stores the
  // info before it calls headerMan.
  road->headerMan.Add(road, [&] { levelShown = ShellLink::HeaderInfo()->level; });
  Send("/a");
  Reply("/a", newerBundles);
  EXPECT_EQ(levelShown, 7);
  EXPECT_EQ(Scenes().ActiveName(), "root");
}

TEST_F(RequestRoad, APlainRequestIsTriedASecondApartUntilItsTriesRunOut) {
  phone.http.Fail("/phrases", 503);
  std::optional<WebReply> last;
  road->Run(WWWUtility::GetWWW("http://game.test/phrases", [&](const WebReply& reply) { last = reply; }, 3));
  // With a second between them the tries start at about 0, 1 and 2 s, so 1.5 s falls between the
  // second and the third.
  StepSeconds(1.5);
  EXPECT_EQ(phone.http.Count(), 2);
  StepUntil([&] { return last.has_value(); });
  EXPECT_EQ(last->status, 503);
  EXPECT_EQ(phone.http.Count(), 3);
}

TEST_F(RequestRoad, TheErrorPopUpPutsAMessageUpOnceAndOnlyWhileItIsEnabled) {
  const auto popUp = road->errorPopUp;
  popUp->SetEnabled(false);
  popUp->Show("落城");
  Step();
  EXPECT_FALSE(Sees("落城"));
  popUp->SetEnabled(true);
  Step();
  EXPECT_TRUE(Sees("落城") && Sees("エラー"));

  popUp->Show("援軍");
  Step();
  EXPECT_FALSE(Sees("援軍"));
  Tap("閉じる");
  popUp->Show("援軍");
  Step();
  EXPECT_TRUE(Sees("援軍"));
}

using Reachability = EngineTest;

// Checks every 5 s from 0: the first failure counts 1, and the sixth check after it removes the shell.
TEST_F(Reachability, TheShellGoesAtTheSixthCheckAfterTheFirstFailureWhateverThatCheckFinds) {
  const Ref<SceneObject> webview = SceneObject::Create("Webview");
  const Ref<SceneObject> footer = SceneObject::Create("Footer");
  phone.device.reachable = false;
  ConnectionChecker::Instance();
  // Failing from 0 s, the count goes on at 5, 10, 15, 20 and 25, and the check at 30 removes both
  // objects although the network is back from 28 s on.
  StepSeconds(28);
  phone.device.reachable = true;
  StepSeconds(1);
  EXPECT_TRUE(footer);
  StepSeconds(2);
  EXPECT_FALSE(footer);
  EXPECT_FALSE(webview);
}

TEST_F(Reachability, ANetworkFoundBeforeThenStartsTheCountAgain) {
  const Ref<SceneObject> footer = SceneObject::Create("Footer");
  phone.device.reachable = false;
  ConnectionChecker::Instance();
  StepSeconds(18);
  phone.device.reachable = true;
  StepSeconds(5);
  phone.device.reachable = false;  // From the check at 25 s.
  // The check at 20 s found the network. With the first new failure at 25 s, the sixth check after
  // it comes at 55 s, between the looks at 54 and 56 s.
  StepSeconds(31);
  EXPECT_TRUE(footer);
  StepSeconds(2);
  EXPECT_FALSE(footer);
}

using Identity = EngineTest;

TEST_F(Identity, TheLoginQueryKeepsItsOrderAndAnAgentCannotAddFields) {
  phone.device.id = "ab";
  ShellLink::PushIdentifier() = [] { return "push7"; };
  Auth::Instance()->SetUserAgent("A b&device_id=x#");
  EXPECT_EQ(Auth::Instance()->GetUrlQuery("/my?a=1&b=2"),
            "device_id=ab&version_code=19442&os=9.0&model=Headless&version=3.24.0&idfa=&"
            "user_agent=A b%26device_id=x%23&onesignal=push7&label=&redirect_url=/my?a=1&b=2");
  // The id was kept at its first use, so a phone that no longer gives one changes nothing.
  phone.device.id.clear();
  EXPECT_EQ(Auth::Instance()->GetDeviceId(), "ab");

  ProductSettings::Current().staging.versionCodeFactor = 2;
  Settings::Instance()->Buildtype = BuildType::staging;
  // The sum starts at 17, and each character multiplies it by the factor and adds its code: 17 * 2
  // + 97 = 131, then 131 * 2 + 98 = 360. The 19442 above is what a factor of 31 gives.
  EXPECT_EQ(Auth::GetVersionCode("ab"), (17 * 2 + 'a') * 2 + 'b');
}

}  // namespace
