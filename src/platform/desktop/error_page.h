#pragma once

#include <string>
#include <string_view>

namespace platform::desktop {

// The page shown in place of one that could not be reached: it says so in the game's own look and offers to load the
// address again.
std::string ErrorPage(std::string_view failedAddress);

}  // namespace platform::desktop
