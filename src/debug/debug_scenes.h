#pragma once

#include <string_view>

// The scenes of the debug tools, which exist only outside release builds.
namespace debug_scenes {

inline constexpr std::string_view kLanding = "Landing";
inline constexpr std::string_view kEffectCheck = "EffectCheckScene";
inline constexpr std::string_view kSample = "DebugSample";

}  // namespace debug_scenes
