#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace support {

// Keeps the game's log for as long as it lives.
class LogCapture {
 public:
  struct Line {
    engine::Log::Level level;
    std::string text;
  };

  LogCapture();

  const std::vector<Line>& Lines() const { return lines_; }
  // Of the lines that hold `piece`.
  int Count(std::string_view piece) const;
  bool Has(std::string_view piece) const { return Count(piece) > 0; }

  // Errors that hold `piece` are no fault. An expected one must also turn up.
  void AllowError(std::string piece) { allowed_.push_back(std::move(piece)); }
  void ExpectError(std::string piece);
  // The errors that were not allowed, and those that were expected and did not come.
  std::vector<std::string> Faults() const;

 private:
  std::vector<Line> lines_;
  std::vector<std::string> allowed_;
  std::vector<std::string> expected_;
  engine::Log::Listener listener_;
};

}  // namespace support
