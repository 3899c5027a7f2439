#include "debug/samples/test_components.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "foundation/core/fade_manager.h"
#include "support/game_test.h"

namespace {

class TestComponents : public GameTest {
 protected:
  void Open(std::string buildType) {
    options.buildType = std::move(buildType);
    Launch();
    Scenes().Register("Empty", [](SceneObject&) {});
    LoadScene("Empty");
  }
  static Ref<Text> Label() { return Ui(SceneObject::Create("Root")).Canvas("Canvas").Text("Label", {}); }
};

TEST_F(TestComponents, TheIconIsTheCamerasPictureFiveSecondsOn) {
  Open("debug");
  SceneObject& eye = SceneObject::Create("IconCamera");
  eye.SetPosition({0, 0, -10});
  const auto camera = eye.Add<Camera>();
  eye.SetActive(false);
  SceneObject& icon = SceneObject::Create("Icon");
  const auto test = icon.Add<TestCharacterIcon>();
  test->cam = camera;
  test->spriteRenderer = icon.Add<SpriteRenderer>();
  StepSeconds(4.8);
  EXPECT_FALSE(test->spriteRenderer->sprite);
  StepSeconds(0.4);
  ASSERT_TRUE(test->spriteRenderer->sprite);
  EXPECT_EQ(test->spriteRenderer->sprite.Size(), Vec2(512));
  EXPECT_TRUE(test->spriteRenderer->sprite.texture->IsFilled());
  EXPECT_EQ(test->spriteRenderer->sprite.pixelsPerUnit, 10);
  EXPECT_FALSE(eye.IsActiveSelf());
}

TEST_F(TestComponents, TheDeviceIdIsShownOutsideReleaseBuildsOnly) {
  for (const auto& [type, shown] : {std::pair{"debug", true}, {"release", false}}) {
    Open(type);
    const auto keyChain = SceneObject::Create("KeyChain").Add<KeyChain>();
    keyChain->tex = Label();
    Step(2);
    EXPECT_EQ(keyChain->tex->GetText(), shown ? phone.device.UniqueId() : "Not Get Json") << type;
  }
}

TEST_F(TestComponents, AFetchIsCalledASuccessOnlyWhenItWasOne) {
  Open("debug");
  log.ExpectError("Start Web Connection");
  const auto web = SceneObject::Create("Web").Add<WebConnection>();
  Step(2);
  const std::string path = "/display-setting-info/get-display-setting-info";
  web->FetchJson();
  phone.http.Last(path).Fail(500);
  log.ExpectError("Fail Whale!");
  Step(2);
  EXPECT_FALSE(log.Has("_FetchJson: Success"));
  web->FetchJson();
  phone.http.Last(path).Reply("{}");
  Step(2);
  EXPECT_TRUE(log.Has("_FetchJson: Success"));
}

// Each tab shows its own tests, and the store's buttons are made only once their tab is first chosen.
TEST_F(TestComponents, TheSampleScreensTabsShowOneListAtATime) {
  Open("debug");
  log.AllowError("Start Web Connection");
  LoadScene("DebugSample");
  StepSeconds(4);
  EXPECT_TRUE(CanTap("メモリ確保"));
  EXPECT_FALSE(support::Sees("POST送信"));
  EXPECT_FALSE(CanTap("端末"));
  Tap("課金");
  Step(2);
  EXPECT_TRUE(CanTap("CanMakePayments"));
  EXPECT_FALSE(support::Sees("メモリ確保"));
  EXPECT_FALSE(CanTap("課金"));
  EXPECT_TRUE(phone.webSockets.peers.empty()) << "the socket test is dialled only when its tab is shown";
  Tap("通信");
  Step(2);
  EXPECT_TRUE(CanTap("POST送信"));
  EXPECT_FALSE(support::Sees("CanMakePayments"));
  phone.webSockets.Peer(":3001").Accept();
  Step(2);
  EXPECT_THAT(FindObject("Socket/Body/Bytes")->Get<Text>()->GetText(),
              testing::MatchesRegex("受信 [1-9][0-9]* バイト"));
}

// The debugger opens the sample over whatever shows, also over a scene change's black.
TEST_F(TestComponents, TheSampleScreenClearsABlackScreenAndLeavesAClearOneClear) {
  using Norvet::Common::FadeManager;
  Open("debug");
  log.AllowError("Start Web Connection");
  for (const bool black : {true, false}) {
    if (black) FadeManager::Instance()->CutToBlack();
    LoadScene("DebugSample");
    Step();
    EXPECT_EQ(FadeManager::Instance()->Object().IsActiveSelf(), black) << "fading in only from black";
    StepSeconds(1.5);
    EXPECT_EQ(FadeManager::Instance()->stat, FadeManager::FadeStat::FadeIn);
    EXPECT_FALSE(FadeManager::Instance()->Object().IsActiveSelf());
  }
}

}  // namespace
