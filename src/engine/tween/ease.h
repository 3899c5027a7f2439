#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  Step,  // Holds the start until the end.
  QuadIn,
  QuadOut,
  QuadInOut,
  CubicIn,
  CubicOut,
  CubicInOut,
  QuintIn,
  QuintOut,
  QuintInOut,
  SineInOut,
  ExpoIn,
  ExpoOut,
  BackOut,
  BounceOut,
};

// How far the way is gone at `t` of the time. Exactly 0 up to 0 and exactly 1 from 1.
float Eased(Ease ease, float t);

// By the enumerator's name.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace engine
