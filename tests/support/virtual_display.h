#pragma once

#include "platform/images.h"
#include "platform/window.h"
#include "support/child_process.h"
#include "support/folders.h"

namespace support {

// An X server for this process, which keeps its picture in a file. A window on it paints as it would for a player
// without a graphics card: its GL is drawn in software, so the window paints on the raster engine, keeping what it
// painted. Without one a window stays offscreen and paints only when asked for pixels.
class VirtualDisplay {
 public:
  // Takes the display over for the rest of the process.
  VirtualDisplay(int width, int height);
  // A screen of the game's design size.
  VirtualDisplay()
      : VirtualDisplay(static_cast<int>(platform::kDesignSize.x), static_cast<int>(platform::kDesignSize.y)) {}

  static bool IsAvailable();

  // What the server itself holds.
  platform::Bitmap Photograph() const;

 private:
  int width_;
  int height_;
  TemporaryFolder folder_;
  ChildProcess server_;
};

}  // namespace support
