/*
 * Drives the debug features of the app from the title as a tester would: the staging server menu,
 * a debug match, the effect check and the random tapper, and then their absence from a release
 * build. The fixture prepares the server and the launch options, and a test launches only
 * afterwards, through OpenTitle. Results are read from the screen, from scene objects and from the
 * requests that the dev server recorded.
 */
#include <nlohmann/json.hpp>

#include "battle/rules/player.h"
#include "debug/tapper/debug_tap_starter.h"
#include "debug/tapper/default_debug_tapper.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "journeys/debug_build.h"
#include "kits/debug_panel/debugger.h"
#include "support/journey/journey.h"

namespace {

class DebugJourney : public journey::Journey {
 protected:
  DebugJourney() { Server().Post("accounts", {{"isNewPlayer", false}}); }

  // False while the object does not exist yet, so it can be polled during loading. An object that
  // is found must carry a Button, as the component is used unchecked.
  static bool IsInteractable(std::string_view path) {
    const auto object = engine::FindObject(path);
    return object && object->Get<engine::Button>()->IsInteractable();
  }

 private:
  // The Journey base is complete before this member is built, so its server and options can be
  // used here; the constructor's body follows.
  StaffDebugBuild build_{*this};
};

TEST_F(DebugJourney, AStagingServerIsPickedOnTheTitleAndADebugMatchOpensTheMatchingRoom) {
  OpenTitle(*this);
  OpenDebugMenu(*this);
  Tap("ステージ１");
  WaitFor("ステージ１サーバーに接続可能になった\nアセットバンドルバージョン1");
  Shot("debug-menu");
  EXPECT_EQ(Server().Get("requests?path=/api/start/").back().at("fields").at("model"), Device().Model());

  Tap("デバッグ対戦");
  WaitForScene("Landing");
  Tap("Duration/Field");
  Type("4500");
  // The typed 4500 is cut to 3600, and the join request below must carry the cut value.
  WaitFor("3600");
  Shot("debug-landing");
  Tap("チーム戦");
  WaitForScene("stage");
  WaitFor("準備完了");
  Shot("debug-matching-room");

  const auto join = Server().Get("requests?path=/admin/group-battle/api-debug-battle-join").back();
  EXPECT_EQ(join.at("fields").at("match_type"), "team");
  EXPECT_EQ(join.at("fields").at("game_duration"), "3600");
  // rfind from position 0 can match only at the very start, so 0 means that the key begins with
  // the prefix.
  EXPECT_EQ(Player::RoomHashKey().rfind("debug-team-", 0), 0u) << Player::RoomHashKey();
}

TEST_F(DebugJourney, TheEffectCheckPlaysACutInAndLaysOutEverySuperiorJob) {
  OpenTitle(*this);
  OpenDebugMenu(*this);
  Tap("エフェクト確認");
  WaitForScene("EffectCheckScene");
  WaitUntil([] { return IsInteractable("Controls/Column/Buttons/Play"); }, "the effects to be downloaded");
  Seconds(1);
  EXPECT_EQ(engine::FindObject("SuperiorJobEffects")->ChildCount(), 18);
  Shot("debug-effects");
  Tap("奥義");
  Seconds(1);
  EXPECT_TRUE(engine::FindObject("SuperiorJobEffects")->Child(0).FindChild("addDeadlyEffect")->IsActiveSelf());
  Shot("debug-effects-deadly");

  Tap("Controls/Column/Effect/Choice");
  Tap("skill_gale");
  Tap("再生");
  WaitUntil([] { return engine::FindObject("Camera2D")->ChildCount() > 0; }, "the cut-in");
  Seconds(0.6);
  EXPECT_FALSE(Sees("再生")) << "the controls make way for the cut-in";
  Shot("debug-effects-cut-in");
  WaitFor("再生");
}

TEST_F(DebugJourney, TheTapperStartedFromThePanelPressesButtonsUntilTheAppIsSentAway) {
  log.AllowError("There is no scene named");  // A random tap may press a debug button of a scene not yet built.
  OpenTitle(*this);
  Press(platform::Key::DebugPanel);
  WaitFor("ランダムタップ開始");
  Shot("debug-debugger");
  Tap("ランダムタップ開始");
  WaitUntil([this] { return Sees("Click"); }, "a click in the tap log");
  Seconds(0.3);
  Shot("debug-tapper");
  const auto tapper = Palvo::DebugTool::DebugTapStarter::Tapper();
  ASSERT_TRUE(tapper);
  const auto clicks = std::ranges::count_if(
      tapper->LogItems(), [](const auto& item) { return item.Type == Palvo::DebugTapper::LogItem::EventType::Click; });
  EXPECT_GT(clicks, 0) << tapper->LogText();
  int marks = 0;
  for (int i = 0; i < 8; ++i) marks += engine::FindObject(fmt::format("TapMark{}", i)) ? 1 : 0;
  EXPECT_GT(marks, 0);
  EXPECT_FALSE(DebugPanel::Debugger::Instance()->IsTriggerEnabled()) << "random taps cannot open the panel";

  LeaveAndReturn();
  Frames(2);
  // Leaving the app removes the tapper, and the panel that its taps could not open answers its key
  // again.
  EXPECT_FALSE(engine::FindObject("DebugTapper(Clone)"));
  Press(platform::Key::DebugPanel);
  WaitFor("ランダムタップ開始");
}

TEST_F(DebugJourney, AReleaseBuildOffersNoneOfIt) {
  // Replaces the fixture's debug type before the launch. The staff settings stay in place, so
  // having them is not enough to bring the debug features up.
  options.buildType = "release";
  log.ExpectError("There is no scene named \"Landing\"");
  OpenTitle(*this);
  Press(platform::Key::DebugMenu);
  Press(platform::Key::DebugPanel);
  Seconds(1);
  EXPECT_FALSE(Sees("デバッグメニュー"));
  EXPECT_FALSE(Sees("ランダムタップ開始"));
  Shot("debug-release-title");

  LaunchToMain();
  Page("vexa.send('scenechange:scenename=Landing')");
  Seconds(1);
  EXPECT_EQ(engine::Scenes().ActiveName(), "Main");
  for (const char* scene : {"Landing", "EffectCheckScene", "DebugSample", "LegacyHeader"}) {
    EXPECT_FALSE(engine::Scenes().Has(scene)) << scene;
  }
}

}  // namespace
