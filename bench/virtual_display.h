#pragma once

#include <cstdlib>
#include <string>

#include "support/child_process.h"
#include "support/folders.h"

namespace bench {

// An X server of its own, so that the game paints in a real window as it would for a player without a graphics card:
// its GL is drawn in software, so the window paints on the raster engine, keeping what it painted. Without Xvfb a
// window stays offscreen and paints on the raster engine only when asked for pixels.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    setenv("DISPLAY", (":" + server_.ReadLine().value()).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
  }

  static bool IsAvailable() { return std::system("command -v Xvfb > /dev/null") == 0; }

 private:
  support::TemporaryFolder folder_;
  support::ChildProcess server_{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder_.Path(),
                                 "-screen", "0", "750x1334x24"}};
};

}  // namespace bench
