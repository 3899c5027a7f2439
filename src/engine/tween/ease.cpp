/*
 * Maps elapsed time to progress through a table of curves indexed by the enumerator. A curve is
 * written in its accelerating form, and Out and InOut derive the other forms by mirroring it.
 * Eased pins both ends, so a curve need not reach 0 or 1 itself.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Curve = float (*)(float);

float Linear(float t) { return t; }
float Step(float /*t*/) { return 0; }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }

// Dips below 0 before it rises, to -0.0875 at 0.5, so Out<Back> overshoots and gives 1.0875 there.
float Back(float t) {
  constexpr float kOvershoot = 1.7f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Three hops, each higher than the last.
float Bounce(float t) {
  constexpr float kHalfTurns = 3.5f;
  return t * t * std::abs(std::sin(t * kHalfTurns * std::numbers::pi_v<float>));
}

template <Curve in>
float Out(float t) {
  return 1 - in(1 - t);
}

template <Curve in>
float InOut(float t) {
  // Each half plays the curve at half size, the second one mirrored: with Quad, 0.25 gives 0.125
  // and 0.75 gives 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Entry {
  std::string_view name;
  Curve curve;
};

// In the order of the enumerators.
constexpr std::array<Entry, 16> kEases{{
    {"Linear", Linear},
    {"Step", Step},
    {"QuadIn", Quad},
    {"QuadOut", Out<Quad>},
    {"QuadInOut", InOut<Quad>},
    {"CubicIn", Cubic},
    {"CubicOut", Out<Cubic>},
    {"CubicInOut", InOut<Cubic>},
    {"QuintIn", Quint},
    {"QuintOut", Out<Quint>},
    {"QuintInOut", InOut<Quint>},
    {"SineInOut", InOut<Sine>},
    {"ExpoIn", Expo},
    {"ExpoOut", Out<Expo>},
    {"BackOut", Out<Back>},
    {"BounceOut", Out<Bounce>},
}};
// Checks the count alone; an entry out of order would still compile and give an enumerator the
// wrong curve.
static_assert(kEases.size() == static_cast<std::size_t>(Ease::BounceOut) + 1);

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  // Step makes its jump here, as its curve stays at 0.
  if (t >= 1) return 1;
  return kEases[static_cast<std::size_t>(ease)].curve(t);
}

std::optional<Ease> EaseNamed(std::string_view name) {
  const auto found = std::ranges::find(kEases, name, &Entry::name);
  if (found == kEases.end()) return std::nullopt;
  return static_cast<Ease>(found - kEases.begin());
}

}  // namespace engine
