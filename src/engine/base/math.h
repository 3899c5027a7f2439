#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/geometry.h"

// Space is left-handed: x to the right, y up, z away from the viewer. Angles are in degrees.
namespace engine {

using platform::Color;
using platform::Rect;
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

// About z, then x, then y. A positive x looks down; a positive z turns anticlockwise on the screen.
Quat Euler(Vec3 degrees);
// Each from 0 to 360.
Vec3 EulerAngles(Quat rotation);
// The rotation whose +z points along `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

// Unlike std::clamp it bears a maximum below the minimum: the minimum is tested first.
template <class Number>
constexpr Number Clamp(Number value, Number min, Number max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// `t` is held between 0 and 1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// How full a gauge is, from 0 to 1: 0 of 0 is empty, more than 0 of 0 is full.
constexpr float Fraction(float value, float max) { return max > 0 ? Clamp01(value / max) : value > 0 ? 1.0f : 0.0f; }

// Hue, saturation and value, each from 0 to 1.
Color ColorFromHsv(float hue, float saturation, float value);

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
}  // namespace colors

}  // namespace engine
