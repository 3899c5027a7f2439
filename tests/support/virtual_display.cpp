/*
 * Runs Xvfb as a child process, points this process's environment at it, and reads its screen from
 * the file that it keeps.
 */
#include "support/virtual_display.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/files.h"

namespace support {

VirtualDisplay::VirtualDisplay(int width, int height)
    : width_(width),
      height_(height),
      server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder_.Path(), "-screen", "0",
               fmt::format("{}x{}x24", width, height)}) {
  // The server writes its display number to standard output, so this line also waits for it: "99"
  // becomes ":99". Windows must be opened only after these settings.
  setenv("DISPLAY", (":" + server_.ReadLine().value()).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
}

bool VirtualDisplay::IsAvailable() { return std::system("command -v Xvfb > /dev/null") == 0; }

// The file ends in the pixels: blue, green, red and a spare byte.
platform::Bitmap VirtualDisplay::Photograph() const {
  const std::string file = platform::ReadFile(folder_.Path() / "Xvfb_screen0").value();
  // Counted back from the end, which skips the header whatever its length. A display of 800 by
  // 1000 takes 3,200,000 bytes.
  const auto pixels = static_cast<std::ptrdiff_t>(width_) * height_ * 4;
  platform::Bitmap photo{width_, height_, {file.end() - pixels, file.end()}};
  for (std::size_t i = 0; i < photo.rgba.size(); i += 4) {
    std::swap(photo.rgba[i], photo.rgba[i + 2]);
    photo.rgba[i + 3] = 255;
  }
  return photo;
}

}  // namespace support
