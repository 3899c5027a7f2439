#include <fmt/format.h>

#include "engine/scene/find.h"
#include "support/journey/journey.h"

// The game in the smallest phone window, 375 x 667, where the screen is drawn at half its size: every text that a
// player reads there is set at least 10 px tall.
class SmallWindowJourney : public journey::Journey {
 protected:
  SmallWindowJourney() { options.window = app::WindowSize{375, 667}; }

  // In the screen's units, of which there are two to a pixel in this window. It is measured through the screen's
  // transforms, so it may come out a rounding short.
  static constexpr float kSmallestText = 20;
  static constexpr float kRounding = 0.01f;

  // Leaves build/screens/small-NAME.png.
  void ExpectEveryTextReadable(const std::string& screen) {
    Shot("small-" + screen);
    for (const journey::Sight& sight : Sights()) {
      if (sight.text.empty() || sight.isCovered || sight.em == 0) continue;
      EXPECT_GE(sight.em, kSmallestText - kRounding) << screen << ": \"" << sight.text << "\" at " << sight.path;
    }
  }

  void Settle() {
    WaitForQuiet();
    Seconds(1.5f);
    WaitForQuiet();
  }
};

TEST_F(SmallWindowJourney, MyPageTheEquipmentAndTheShopsReadBetweenTheBars) {
  LaunchToMain();
  Settle();
  ExpectEveryTextReadable("my-page");
  for (const char* scene : {"Equipment", "PartsBuy", "PartsShop"}) {
    LoadScene(scene);
    WaitForScene(scene);
    Settle();
    if (Sees("心得た")) Tap("心得た");
    Settle();
    ExpectEveryTextReadable(scene);
  }
}

TEST_F(SmallWindowJourney, TheOlderBarsRead) {
  LaunchToMain();
  Page("location.href = '/settings'");
  Settle();
  Tap("#bars-off");
  WaitUntil([] { return engine::FindObject("OldHeader") && engine::FindObject("OldFooter/Chat"); }, "the older bars");
  Settle();
  ExpectEveryTextReadable("older-bars");
}

TEST_F(SmallWindowJourney, TheTutorialRoomAndTheGuidesInformationRead) {
  LaunchToMain();
  Page("location.href = '/tutorial2'");
  Tap("#start-tutorial");
  WaitForScene("tutorial");
  const auto readUntil = [this](std::string_view text) {
    for (int taps = 0; taps < 40 && !Sees(text); ++taps) {
      Tap(platform::Vec2{375, 700});
      Seconds(0.5f);
    }
    WaitFor(text);
    Seconds(1);
  };
  readUntil("早速挨拶してみましょ");
  ExpectEveryTextReadable("tutorial-room");
  Tap("こんにちは〜");
  readUntil("クロヴァネさんを押してみて");
  Tap("Right1");
  WaitFor("右上の×");
  Seconds(1);
  ExpectEveryTextReadable("tutorial-profile");
}

TEST_F(SmallWindowJourney, TheMatchingRoomAndTheBattleRead) {
  LaunchToRoom("room");
  Seconds(2);
  ExpectEveryTextReadable("matching-room");
  Tap("準備完了");
  WaitForGone("準備完了");
  Seconds(12);
  ExpectEveryTextReadable("battle");
}
