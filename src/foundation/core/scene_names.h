#pragma once

#include <string_view>

// The scenes that several subsystems lead to.
namespace scenes {

inline constexpr std::string_view kTitle = "root";
inline constexpr std::string_view kDownload = "Download";
inline constexpr std::string_view kMain = "Main";
inline constexpr std::string_view kStage = "stage";
inline constexpr std::string_view kScenario = "Scenario";
inline constexpr std::string_view kTutorial = "tutorial";

}  // namespace scenes
