#include "debug/overlays/debug_info_control.h"
#include "debug/overlays/layout/performance_read_out.h"
#include "debug/overlays/performance_updater_controller.h"
#include "debug/overlays/traffic_light.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace {

using Norvet::DebugInfo::Control;

class Overlays : public GameTest {
 protected:
  void Open(std::string buildType = "debug") {
    options.buildType = std::move(buildType);
    Launch();
    Scenes().Register("Empty", [](SceneObject&) {});
    LoadScene("Empty");
  }
  Ref<Control> Overlay() {
    const auto overlay = Control::Create();
    Step();
    return overlay;
  }
};

// A read-out drawn over a page would take all of the page's taps.
TEST_F(Overlays, TheOverlayLeavesThePagesFreeToTap) {
  Open();
  const auto overPages = [this] { return Draw().quads.size() - Draw().quadsUnderWebView; };
  const std::size_t before = overPages();
  const auto overlay = Overlay();
  overlay->showBaseInfo(true);
  overlay->showMessageWindow(true);
  overlay->SetMessage("テスト文字列_0");
  Step();
  ASSERT_TRUE(overlay->txtMessage->Object().IsActiveInScene());
  EXPECT_EQ(overPages(), before) << "nothing of it over the pages";
}

TEST_F(Overlays, TheHeapReadingSaysHowFullItIsInThreeColours) {
  Open();
  const auto overlay = Overlay();
  const struct {
    const char* reply;
    const char* text;
    Color colour;
  } cases[] = {{"100,300", "100 / 400 MB (25.00%)", traffic_light::kGreen},
               {"101,299", "101 / 400 MB (25.25%)", traffic_light::kYellow},
               {"201,199", "201 / 400 MB (50.25%)", traffic_light::kRed},
               {"7", "201 / 400 MB (50.25%)", traffic_light::kRed},
               {"a,b", "201 / 400 MB (50.25%)", traffic_light::kRed}};
  for (const auto& given : cases) {
    overlay->Object().SendMessage("CallFromJS", given.reply);
    EXPECT_EQ(overlay->text[Control::kHeapText]->GetText(), given.text) << given.reply;
    EXPECT_EQ(overlay->memoryUsageBg->color, given.colour) << given.reply;
  }
}

TEST_F(Overlays, TheHeapIsAskedOfTheProcessOnlyWhileBothSwitchesAreOn) {
  phone.device.usage = {.heapUsedBytes = 96 << 20, .heapTotalBytes = 128 << 20};
  Open();
  const auto overlay = Overlay();
  StepSeconds(1.1);
  EXPECT_EQ(overlay->text[Control::kHeapText]->GetText(), "-- MB") << "the base information starts hidden";
  overlay->toggles[Control::kBaseInfo]->SetOn(true);
  StepSeconds(1.1);
  EXPECT_EQ(overlay->text[Control::kHeapText]->GetText(), "96 / 128 MB (75.00%)");
}

TEST_F(Overlays, TheMessageWindowKeepsTheLastFiveAndStartsEmptyWhenShown) {
  Open();
  const auto overlay = Overlay();
  overlay->showMessageWindow(true);
  for (int i = 1; i <= 6; ++i) overlay->SetMessage(fmt::format("m{}", i));
  EXPECT_EQ(overlay->txtMessage->GetText(), "m2\nm3\nm4\nm5\nm6");
  overlay->showMessageWindow(false);
  overlay->showMessageWindow(true);
  EXPECT_EQ(overlay->txtMessage->GetText(), "");
  overlay->SetMessage("m7");
  EXPECT_EQ(overlay->txtMessage->GetText(), "m7");
}

TEST_F(Overlays, FramesAreCountedOverHalfSecondsOfRealTime) {
  Open();
  const auto overlay = Overlay();
  StepSeconds(1.5);
  EXPECT_EQ(overlay->text[Control::kFpsText]->GetText(), "30.00 FPS");
  EXPECT_EQ(Control::Create(), overlay) << "one for the whole run";
}

TEST_F(Overlays, TheProcessorReadOutShowsOnlyInDebugAndStagingBuilds) {
  for (const auto& [type, shown] : {std::pair{"debug", true},
                                    {"staging2", true},
                                    {"release", false},
                                    {"local", false},
                                    {"purchaseTest", false},
                                    {"debugTutorial", false}}) {
    phone.preferences.SetInt("BuildType", -1);  // The title's menu remembers the server that the last run asked.
    Open(type);
    const auto readOut = BuildPerformanceReadOut(Ui(SceneObject::Create("Root")).Canvas("Canvas"));
    Step(2);
    EXPECT_EQ(readOut->Object().IsActiveSelf(), shown) << type;
    if (shown) EXPECT_EQ(readOut->cpuUsage->GetText(), "CPU = 0%") << type;
  }
}

}  // namespace
