#pragma once

#include "foundation/theme/theme.h"

// The colours behind a usage figure: calm, busy, overloaded.
namespace traffic_light {

inline constexpr Color kGreen = theme::kPineLight;
inline constexpr Color kYellow = theme::kGold;
inline constexpr Color kRed = theme::kVermilion;

}  // namespace traffic_light
