#pragma once

#include <string_view>

// Where the tutorial has got to, so that the battle part can resume. Neither is cleared at the end.
namespace tutorial_prefs {

inline constexpr std::string_view kTutorial = "Tutorial";  // Text: absent, or the part last begun.
inline constexpr std::string_view kMatchingPart = "M";
inline constexpr std::string_view kBattlePart = "B";
inline constexpr std::string_view kStartingEvent = "startingEvent";  // The id of the event being run.

}  // namespace tutorial_prefs
