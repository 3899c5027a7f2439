#pragma once

#include <chrono>
#include <functional>

#include "app/application.h"
#include "platform/window.h"

namespace app {

// The program's pace: a frame is played every 1/30 s of real time. While the screen's motion is only decoration and
// nobody has touched the game for a while, only one frame in `kCalmShowsEvery` is shown, since showing them is most of
// what such a screen costs; the first input brings back every frame. The game itself still plays each frame, so nothing
// in it keeps other time.
class FramePace {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / 30);
  static constexpr auto kCalmAfter = std::chrono::seconds(10);
  static constexpr int kCalmShowsEvery = 3;

  // Whether the frame played at `now` is shown.
  bool Shows(Clock::time_point now, Clock::time_point lastInput, bool isDecorative);

 private:
  int unshown_ = 0;
};

// What the window system does for the pace.
struct Desk {
  std::function<FramePace::Clock::time_point()> lastInput;
  // Handles its events, and sleeps while there are none, until then.
  std::function<void(FramePace::Clock::time_point)> handleEventsUntil;
};

// Plays at that pace for as long as the game and `goesOn` want.
void Play(Application& game, platform::Window& window, const Desk& desk, const std::function<bool()>& goesOn);

}  // namespace app
