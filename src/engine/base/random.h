#pragma once

#include <cstdint>

// The game's dice. The same seed gives the same throws on every machine.
namespace engine::Random {

void Seed(std::uint32_t seed);

// From `min` up to but excluding `max`; `min` when there is no such number.
int Range(int min, int max);
// From `min` up to and including `max`.
float Range(float min, float max);
inline float Value() { return Range(0.0f, 1.0f); }

}  // namespace engine::Random
