/*
 * Hands what a coroutine awaits to the routine that plays it, found through the waiter's promise:
 * a child sequence is entered, a wait becomes a condition to test. The timed waits fix their due
 * point when they are created, not when they are awaited.
 */
#include "engine/sequence/sequence.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/sequence/routine.h"

namespace engine {
namespace {

// Asks for a later frame as well as the due time, so a wait of 0 seconds created in frame 10 ends
// in frame 11 at the earliest.
Wait OnClock(double (*now)(), float seconds) {
  return Wait([now, due = now() + seconds, begun = Time::FrameCount()] {
    return Time::FrameCount() > begun && Time::HasReached(now(), due);
  });
}

}  // namespace

void Sequence::promise_type::unhandled_exception() const {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

void Sequence::await_suspend(Handle waiter) const { waiter.promise().routine->Enter(handle_); }

void Wait::await_suspend(Sequence::Handle waiter) { waiter.promise().routine->WaitFor(isOver_); }

Wait Frames(int count) {
  return Wait([due = Time::FrameCount() + count] { return Time::FrameCount() >= due; });
}

Wait Seconds(float gameSeconds) { return OnClock(Time::Now, gameSeconds); }

Wait RealSeconds(float seconds) { return OnClock(Time::RealNow, seconds); }

bool RunningSequence::IsRunning() const {
  const auto routine = routine_.lock();
  return routine && routine->IsRunning();
}

void RunningSequence::Stop() const {
  if (const auto routine = routine_.lock()) routine->Stop();
}

Wait RunningSequence::operator co_await() const {
  return Wait([running = *this] { return !running.IsRunning(); });
}

}  // namespace engine
