/*
 * Runs the game loop: each turn plays a frame, perhaps shows it, and handles events until the next
 * is due.
 */
#include "app/frame_pace.h"

#include <utility>

#include "engine/render/decorative_motion.h"

namespace app {

bool FramePace::Shows(Clock::time_point now, Clock::time_point lastInput, bool isDecorative) {
  const bool isCalm = isDecorative && now - lastInput >= kCalmAfter;
  // Only calm frames are counted: two are withheld and the third is shown, so 30 played give 10
  // shown.
  if (isCalm && ++unshown_ < kCalmShowsEvery) return false;
  unshown_ = 0;
  return true;
}

void Play(Application& game, platform::Window& window, const Desk& desk, const std::function<bool()>& goesOn) {
  using Clock = FramePace::Clock;
  FramePace pace;
  Clock::time_point due = Clock::now();
  // Set one frame back, so that the first frame gets about 1/30 s and not zero.
  Clock::time_point last = due - FramePace::kFrameTime;
  while (!game.WantsToQuit() && goesOn()) {
    const Clock::time_point now = Clock::now();
    game.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    if (pace.Shows(now, desk.lastInput(), engine::DecorativeMotion::IsShown())) window.Present(game.Draw());
    // A late frame is not made up for.
    due = std::max(due + FramePace::kFrameTime, Clock::now());
    desk.handleEventsUntil(due);
  }
}

}  // namespace app
