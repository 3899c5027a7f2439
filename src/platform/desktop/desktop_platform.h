#pragma once

#include <memory>

#include "platform/desktop/desktop.h"
#include "platform/desktop/remote_control.h"
#include "platform/launch.h"
#include "platform/services.h"

namespace platform {

// Everything device-bound, for one run of the game on a desktop. It opens the window.
class DesktopPlatform {
 public:
  // Throws when the data folder cannot be used.
  DesktopPlatform(Desktop& desktop, const Launch& options);
  ~DesktopPlatform();

  platform::Services Services();
  RemoteControl& Remote();

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace platform
