/*
 * Runs actions after a wait in frames or seconds, and reads the frame time and the device's clock.
 */
#include "foundation/core/game_utility.h"

#include <chrono>

#include "engine/runtime.h"
#include "engine/text/numbers.h"
#include "platform/device.h"

namespace GameUtility {
namespace {

constexpr float kBusyFrameSeconds = 0.2f;
constexpr std::chrono::sys_seconds kEpoch{std::chrono::hours(8)};

}  // namespace

bool CPUBUSY() { return Time::Delta() > kBusyFrameSeconds; }

Sequence DelayActionFrame(std::function<void()> action, int frames) {
  if (frames > 0) co_await Frames(frames);
  action();
}

Sequence DelayActionSec(std::function<void()> action, float seconds) {
  co_await Seconds(seconds);
  action();
}

// The epoch lies 8 hours after Unix time's, so 09:00 UTC on 1970-01-01 gives 3600.
int UnixTime() { return TruncateToInt(std::chrono::duration<double>(Platform().device.Now() - kEpoch).count()); }

}  // namespace GameUtility
