#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct Launch;
}

namespace app {

struct WindowSize {
  int width = 0;
  int height = 0;
};

// What the command line asks for. Whatever is absent is left to the settings.
struct AppOptions {
  std::optional<std::string> server;  // "HOST[:PORT]" of the API and the pages.
  std::optional<int> gamePort;
  std::optional<int> chatPort;
  std::optional<std::string> bundleUrl;
  std::optional<std::string> buildType;
  std::optional<std::filesystem::path> settingsFile;
  std::optional<std::filesystem::path> dataFolder;
  std::optional<WindowSize> window;
  std::optional<std::uint32_t> seed;  // Of the dice; tests fix it.
};

// Reads the arguments that follow the program's name. For --help it prints the usage, headed by `about`, and gives
// nothing. A bad option throws std::runtime_error with one line for the user.
std::optional<AppOptions> ParseOptions(const std::string& program, const std::string& about,
                                       std::vector<std::string> arguments);

// The platform's share of the options.
platform::Launch LaunchOf(const AppOptions& options);

}  // namespace app
