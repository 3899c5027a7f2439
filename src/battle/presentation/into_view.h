#pragma once

// The shift that brings the span [low, high] within [least, most]; a span wider than that is centred on it.
inline float ShiftIntoSpan(float low, float high, float least, float most) {
  if (high - low > most - least) return (least + most - low - high) / 2;
  if (low < least) return least - low;
  if (high > most) return most - high;
  return 0;
}
