/*
 * Checks the frame pace at two levels: FramePace::Shows alone, fed with made-up times, and the
 * program's Play loop with a window that counts what it is given. At both, decoration that is left
 * alone is thinned to one frame in kCalmShowsEvery, while recent input brings every frame back.
 */
#include "app/frame_pace.h"

#include "app/application.h"
#include "engine/render/decorative_motion.h"
#include "support/game_test.h"

namespace app {
namespace {

using Clock = FramePace::Clock;
using std::chrono::seconds;

// A whole number of calm groups, so exactly four frames are shown when calm.
constexpr int kFrames = 4 * FramePace::kCalmShowsEvery;

// Which of some frames in a row are shown.
std::vector<bool> ShownOf(FramePace& pace, Clock::duration sinceInput, bool isDecorative) {
  std::vector<bool> shown;
  Clock::time_point now = Clock::now();
  for (int frame = 0; frame < kFrames; ++frame, now += FramePace::kFrameTime) {
    // The input moves along with the clock, so its age is the same in each frame instead of
    // growing.
    shown.push_back(pace.Shows(now, now - sinceInput, isDecorative));
  }
  return shown;
}

TEST(FramePace, ShowsFewerFramesOnlyOfDecorationLeftAlone) {
  const std::vector<bool> all(kFrames, true);
  std::vector<bool> some;
  // The last frame of each group is the shown one: in groups of 3 these would be frames 3, 6, 9
  // and 12.
  for (int frame = 1; frame <= kFrames; ++frame) some.push_back(frame % FramePace::kCalmShowsEvery == 0);
  struct Case {
    Clock::duration sinceInput;
    bool isDecorative;
    std::vector<bool> shown;
  } cases[] = {
      {seconds(0), true, all},
      {FramePace::kCalmAfter - seconds(1), true, all},
      {FramePace::kCalmAfter, true, some},
      {seconds(600), true, some},
      {seconds(600), false, all},
  };
  // The limit itself is calm already, and one second less is not. Each case gets a new pace, as
  // the count of held frames carries over between calls.
  for (const Case& test : cases) {
    FramePace pace;
    EXPECT_EQ(ShownOf(pace, test.sinceInput, test.isDecorative), test.shown)
        << std::chrono::duration_cast<seconds>(test.sinceInput).count() << " s, decorative " << test.isDecorative;
  }
}

TEST(FramePace, ATouchShowsTheNextFrame) {
  FramePace pace;
  const Clock::time_point now = Clock::now();
  EXPECT_FALSE(pace.Shows(now, now - seconds(60), true));
  // The touch falls inside a group that is being held back, and the frame must not wait for its
  // end.
  EXPECT_TRUE(pace.Shows(now + FramePace::kFrameTime, now, true));
  EXPECT_TRUE(pace.Shows(now + 2 * FramePace::kFrameTime, now, true));
}

// Counts the frames that the program shows.
class CountingWindow final : public platform::Window {
 public:
  platform::Vec2 ScreenSize() const override { return platform::kDesignSize; }
  std::vector<platform::InputEvent> TakeInput() override { return {}; }
  void Present(const platform::DrawList&) override { ++presented; }
  platform::Bitmap Paint(const platform::DrawList&) override { return {}; }
  void SetTextEntry(std::optional<platform::Rect>) override {}

  int presented = 0;
};

class ProgramPace : public GameTest {
 protected:
  // Plays that many frames as the program does, and tells how many were shown.
  int ShownOf(int frames, Clock::duration sinceInput) {
    CountingWindow window;
    const Desk desk{.lastInput = [=] { return Clock::now() - sinceInput; }, .handleEventsUntil = [](auto) {}};
    int played = 0;
    // True exactly `frames` times, after which Play ends.
    Play(Game(), window, desk, [&] { return played++ < frames; });
    return window.presented;
  }
};

TEST_F(ProgramPace, TheTitleLeftAloneShowsFewerFramesAndEachOnceTouched) {
  Launch();
  // Until decoration is on the screen, there is nothing to thin out.
  StepUntil(engine::DecorativeMotion::IsShown, 5);
  EXPECT_EQ(ShownOf(kFrames, seconds(60)), kFrames / FramePace::kCalmShowsEvery);
  EXPECT_EQ(ShownOf(kFrames, seconds(1)), kFrames);
}

}  // namespace
}  // namespace app
