/*
 * Holds the run's one clock, which AdvanceClock moves and the other functions read, so readings
 * agree throughout a frame. As a RunState it begins again at zero with each run.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/run_state.h"
#include "engine/frame.h"

namespace engine {
namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestGameStep = 1.0f / 3;

struct Clock {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frames = 0;
};
RunState<Clock> runClock;

}  // namespace

double Time::Now() { return runClock->now; }
double Time::RealNow() { return runClock->realNow; }
float Time::Delta() { return runClock->delta; }
float Time::RealDelta() { return runClock->realDelta; }
std::int64_t Time::FrameCount() { return runClock->frames; }
float Time::Scale() { return runClock->scale; }
// A negative scale becomes 0, which pauses game time instead of running it backwards.
void Time::SetScale(float scale) { runClock->scale = std::max(scale, 0.0f); }

void frame::AdvanceClock(float realSeconds) {
  Clock& clock = *runClock;
  clock.realDelta = realSeconds;
  // The step is capped before it is scaled: a stall of 1 second at scale 2 adds 2/3 to game time,
  // but 1 to real time.
  clock.delta = std::min(realSeconds, kLongestGameStep) * clock.scale;
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
  ++clock.frames;
}

}  // namespace engine
