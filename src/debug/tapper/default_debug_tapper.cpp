/*
 * Gives a free finger a stroke with a uniform start and direction, and with length and duration
 * spread by powers of ten around their medians.
 */
#include "debug/tapper/default_debug_tapper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/random.h"
#include "engine/runtime.h"

namespace Palvo {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kMedianShare = 0.01f;    // Of the longer side: half of all strokes are shorter.
constexpr float kMedianDuration = 0.1f;  // Seconds.

}  // namespace

void DefaultDebugTapper::UpdateTap(int finger) {
  const Vec2 screen = ScreenSize();
  const Vec2 from{Random::Range(0.0f, screen.x), Random::Range(0.0f, screen.y)};
  // On a longer side of 1920 the median is 19.2; a normal value of 1 makes it 1920, and -1 makes
  // it 0.192. The end may lie off the screen, where the raycast finds nothing.
  const float length = std::pow(10.0f, 2 * NormalDistributionRandom()) * kMedianShare * std::max(screen.x, screen.y);
  const float angle = Random::Range(0.0f, kTwoPi);
  const Vec2 to = from + length * Vec2(std::cos(angle), std::sin(angle));
  const float duration = std::pow(10.0f, 0.5f * NormalDistributionRandom()) * kMedianDuration;
  Fire(finger, from.x, from.y, to.x, to.y, duration);
}

// Box and Muller. The first draw is kept off 0, whose logarithm would send a finger to infinity.
float DefaultDebugTapper::NormalDistributionRandom() {
  // Hands out the stored half and marks it used in one step. A real value stays below about 14, so
  // it cannot be mistaken for the marker.
  if (normalDistributionCosine != kIdle) return std::exchange(normalDistributionCosine, kIdle);
  const float u1 = std::max(1.0f - Random::Value(), std::numeric_limits<float>::min());
  const float u2 = Random::Value();
  const float r = std::sqrt(-2 * std::log(u1));
  const float theta = kTwoPi * u2;
  normalDistributionCosine = r * std::cos(theta);
  return r * std::sin(theta);
}

bool DefaultDebugTapper::ToBeIgnored(const SceneObject& object) const {
  // Parents count too, so a child with an ordinary name is ignored inside a debug window.
  for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
    if (at->name.find(kIgnoredName) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Palvo
