#pragma once

#include <string_view>

// The scenes of the debug tools, which exist only outside release builds.
namespace debug_scenes {

inline constexpr std::string_view kLanding = "Landing";
inline constexpr std::string_view kEffectCheck = "EffectCheckScene";
inline constexpr std::string_view kSample = "DebugSample";
// The oldest header, which nothing in the game feeds.
inline constexpr std::string_view kLegacyHeader = "LegacyHeader";

}  // namespace debug_scenes
