#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace support {

// A program that runs for as long as this lives, and no longer than the test. Its standard input stays open and its
// standard output can be read.
class ChildProcess {
 public:
  // The program is looked for on the PATH. Throws std::system_error.
  explicit ChildProcess(const std::vector<std::string>& command);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Without its line break. Nothing when the output ends, or stays silent for too long.
  std::optional<std::string> ReadLine(std::chrono::milliseconds patience = std::chrono::seconds(120));

  pid_t Id() const { return id_; }

 private:
  pid_t id_ = 0;
  int input_ = -1;
  int output_ = -1;
};

}  // namespace support
