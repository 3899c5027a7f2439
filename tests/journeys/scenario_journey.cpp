#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "support/journey/journey.h"

class ScenarioJourney : public journey::Journey {
 protected:
  // A tap on the picture goes on with the chapter.
  void ReadUntil(std::string_view text) { TapUntil(text, {375, 420}, kMostTaps, kFourFrames); }

  static constexpr int kMostTaps = 200;
  static constexpr float kFourFrames = 0.12f;
};

TEST_F(ScenarioJourney, ANewPlayerReadsTheFirstChapterAndGoesOnToTheDownload) {
  Launch();
  Tap("StartButton");
  WaitFor("世は戦国");
  ReadUntil("おーい、真田の若武者！");
  ReadUntil("正面から斬り込む");
  Shot("scenario-question");
  // The open menu leaves every answer within reach.
  Tap("メニュー");
  WaitFor("オート");
  for (const char* answer : {"正面から斬り込む", "門を固めて守り抜く", "裏手に回って不意を突く"}) Locate(answer);
  Shot("scenario-menu");
  Tap("メニュー");
  Tap("門を固めて守り抜く");
  ReadUntil("ダウンロードを開始しても");
  EXPECT_EQ(Server().Get("requests?path=/api/scenario/end").at(0).at("fields").at("question_id"), "12");
}

TEST_F(ScenarioJourney, InASmallWindowTooTheOpenMenuLeavesTheAnswersClear) {
  options.window = app::WindowSize{375, 667};
  Launch();
  Tap("StartButton");
  WaitFor("世は戦国");
  ReadUntil("正面から斬り込む");
  Tap("メニュー");
  WaitFor("オート");
  for (const char* answer : {"正面から斬り込む", "門を固めて守り抜く", "裏手に回って不意を突く"}) Locate(answer);
  Shot("scenario-menu-small");
}

TEST_F(ScenarioJourney, AChapterFromThePageIsSkippedAndEndsOnTheServersPage) {
  LaunchToMain();
  Page("location.href = '/scenario'");
  Tap("#chapter2");
  WaitFor("古い社を訪ねた");
  ReadUntil("白雪と申します");
  Shot("scenario-shrine");
  Tap("メニュー");
  Tap("スキップ");
  WaitFor("第二話「月夜の社」\nをスキップしますか？");
  Shot("scenario-skip");
  Tap("OK");
  WaitFor("最後まで読み終えました。");
  Shot("scenario-finished");
}

// The covers are large pictures that the server draws on demand, so they arrive after the page is first painted;
// a shot, like the player, must see them rather than the paper they lie on. The browser puts a decoded picture in
// with a frame of its own, so the shot is taken again until it has come or the driver's patience runs out.
TEST_F(ScenarioJourney, TheStoriesPageShowsEachChaptersCoverInAShot) {
  LaunchToMain();
  Page("location.href = '/scenario'");
  WaitUntil([&] { return Page("location.pathname") == "/scenario"; }, "the stories page");
  WaitForQuiet();
  WaitUntil([&] { return Page("[...document.images].every((image) => image.complete)") == true; }, "the covers");
  const float scale = platform::kDesignSize.x / Page("innerWidth").get<float>();
  // The largest difference of any channel from the paper just left of the chapter's cover, over its middle.
  const auto coverContrast = [&](const platform::Bitmap& screen, int chapter) {
    const std::string button = fmt::format("#chapter{}", chapter);
    // The middle of the chapter's cover and the paper just left of it, in page pixels from the middle of its button.
    const engine::Json offsets = Page(fmt::format(R"((() => {{
        const element = document.querySelector('{}'), button = element.getBoundingClientRect();
        const cover = element.parentElement.querySelector('.cover').getBoundingClientRect();
        const x = button.left + button.width / 2, y = button.top + button.height / 2;
        return [cover.left + cover.width / 2 - x, cover.top + cover.height / 2 - y, cover.left - 6 - x];
      }})())",
                                                  button));
    const platform::Vec2 origin = Locate(button);
    const auto pixel = [&](float pageX, float pageY) {
      const int x = static_cast<int>(origin.x + pageX * scale);
      const int row = screen.height - static_cast<int>(origin.y - pageY * scale);
      const auto first = screen.rgba.begin() + (row * screen.width + x) * 4;
      return std::array<int, 3>{first[0], first[1], first[2]};
    };
    const float middleX = offsets[0], middleY = offsets[1];
    const auto paper = pixel(offsets[2], middleY);
    int farthest = 0;
    for (int dx = -40; dx <= 40; dx += 4) {
      for (int dy = -20; dy <= 20; dy += 4) {
        const auto seen = pixel(middleX + dx, middleY + dy);
        for (int channel = 0; channel < 3; ++channel)
          farthest = std::max(farthest, std::abs(seen[channel] - paper[channel]));
      }
    }
    return farthest;
  };
  constexpr int kCoverContrast = 60;
  WaitUntil(
      [&] {
        const platform::Bitmap screen = Screenshot();
        return coverContrast(screen, 1) > kCoverContrast && coverContrast(screen, 2) > kCoverContrast;
      },
      "both chapters' covers in a shot, rather than the paper they lie on");
}
