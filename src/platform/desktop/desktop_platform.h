#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/desktop.h"
#include "platform/desktop/remote_control.h"
#include "platform/services.h"

namespace platform {

struct DesktopOptions {
  std::optional<std::filesystem::path> dataFolder;  // None: "vexa" in the user's XDG data folder.
  std::string serverHost;
  std::optional<glm::ivec2> windowSize;  // None: as tall as suits the desktop.
  std::function<void(const std::string&)> warn;
};

// Where the build has put the game's content: beside the program.
std::filesystem::path ContentFolder();

// Everything device-bound, for one run of the game on a desktop. It opens the window.
class DesktopPlatform {
 public:
  // Throws when the data folder cannot be used.
  DesktopPlatform(Desktop& desktop, const DesktopOptions& options);
  ~DesktopPlatform();

  platform::Services Services();
  RemoteControl& Remote();

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace platform
