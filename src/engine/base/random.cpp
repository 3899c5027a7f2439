#include "engine/base/random.h"

#include <random>

#include "engine/base/run_state.h"

namespace engine {
namespace {

// The standard fixes the generator's output but not that of its distributions, so those are not used.
RunState<std::mt19937> generator;

}  // namespace

void Random::Seed(std::uint32_t seed) { generator->seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((*generator)() * span >> 32));
}

float Random::Range(float min, float max) {
  const double unit = static_cast<double>((*generator)()) / std::mt19937::max();
  return static_cast<float>(min + (double{max} - min) * unit);
}

}  // namespace engine
