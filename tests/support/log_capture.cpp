/*
 * Collects log lines through a listener and judges them only when Faults is called. An error may
 * therefore be allowed or expected even after it was logged.
 */
#include "support/log_capture.h"

#include <algorithm>

#include "engine/text/strings.h"

namespace support {

using engine::Contains;
using engine::Log::Level;

// The listener is the last member, so it starts after the lists exist and goes before they do. It
// holds `this`, so the object must stay where it was made.
LogCapture::LogCapture()
    : listener_([this](Level level, std::string_view text) { lines_.push_back({level, std::string(text)}); }) {}

int LogCapture::Count(std::string_view piece) const {
  return static_cast<int>(std::ranges::count_if(lines_, [&](const Line& line) { return Contains(line.text, piece); }));
}

void LogCapture::ExpectError(std::string piece) {
  expected_.push_back(piece);
  // Without this the awaited error would itself be a fault.
  AllowError(std::move(piece));
}

std::vector<std::string> LogCapture::Faults() const {
  std::vector<std::string> faults;
  for (const Line& line : lines_) {
    const auto excuses = [&](const std::string& piece) { return Contains(line.text, piece); };
    if (line.level == Level::Error && std::ranges::none_of(allowed_, excuses)) {
      faults.push_back("Unexpected error: " + line.text);
    }
  }
  // One line can meet several pieces.
  for (const std::string& piece : expected_) {
    const auto meets = [&](const Line& line) { return line.level == Level::Error && Contains(line.text, piece); };
    if (std::ranges::none_of(lines_, meets)) faults.push_back("No error held: " + piece);
  }
  return faults;
}

}  // namespace support
