#pragma once

#include <cstdint>

// The clock. It stands still within a frame. Game time obeys the time scale; real time does not.
namespace engine::Time {

inline constexpr int kFramesPerSecond = 30;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// Seconds since the run began.
double Now();
double RealNow();

// Seconds since the last frame.
float Delta();
float RealDelta();

std::int64_t FrameCount();

// A new scale counts from the next frame.
float Scale();
void SetScale(float scale);

// Whether the clock reading `now` has reached `moment`, forgiving the rounding of summed frames.
inline bool HasReached(double now, double moment) { return now >= moment - 1e-5; }

}  // namespace engine::Time
