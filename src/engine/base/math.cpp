/*
 * Converts between Euler angles and quaternions, builds facing rotations and turns HSV into RGB.
 * Inputs that leave an angle or an axis undefined get a fixed answer instead of NaN.
 */
#include "engine/base/math.h"

#include <cmath>

namespace engine {
namespace {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr float kTiny = 1e-6f;

float PositiveDegrees(float radians) {
  const float degrees = glm::degrees(radians);
  // Rounding just below zero becomes 0 rather than almost 360: -90 gives 270, but -0.0005 gives 0.
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Rounding can push the sine slightly past 1, where asin has no answer.
  const float sinePitch = Clamp(-axes[2].y, -1.0f, 1.0f);
  const bool looksStraightUpOrDown = std::abs(sinePitch) > 1 - kTiny;
  // Straight up or down, yaw and roll turn about the same line, so the whole turn is given to yaw
  // and roll is 0.
  const float yaw = looksStraightUpOrDown ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  const float roll = looksStraightUpOrDown ? 0 : std::atan2(axes[0].y, axes[1].y);
  return {PositiveDegrees(std::asin(sinePitch)), PositiveDegrees(yaw), PositiveDegrees(roll)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) < kTiny) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  const Vec3 side = glm::cross(up, z);
  const Vec3 x = glm::length(side) < kTiny ? kRight : glm::normalize(side);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Color ColorFromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    // Hue wraps, so 1.25 equals 0.25. For hue 0.5 at full saturation and value, the sectors are 2,
    // 0 and 4, which give 0, 1 and 1: cyan.
    const float sector = std::fmod(offset + (hue - std::floor(hue)) * 6, 6.0f);
    return value - value * saturation * Clamp01(std::min(sector, 4 - sector));
  };
  return {channel(5), channel(3), channel(1), 1};
}

}  // namespace engine
