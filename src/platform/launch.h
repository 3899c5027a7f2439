#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace platform {

// What a platform is told when the game starts.
struct Launch {
  std::optional<std::filesystem::path> dataFolder;  // None: the usual place.
  std::string serverHost;
  std::optional<glm::ivec2> windowSize;  // None: what suits the display.
  std::function<void(const std::string&)> warn;
};

}  // namespace platform
