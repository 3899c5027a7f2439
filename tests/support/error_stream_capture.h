#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace support {

// Hears what this process, and every program that it starts meanwhile, writes to the standard error stream for as
// long as it lives: the game's console, the browser's messages (a page's console among them) and the dev server's
// log. Each piece goes on to the stream at once, as it would have.
class ErrorStreamCapture {
 public:
  // Throws std::system_error.
  ErrorStreamCapture();
  ~ErrorStreamCapture();
  ErrorStreamCapture(const ErrorStreamCapture&) = delete;
  ErrorStreamCapture& operator=(const ErrorStreamCapture&) = delete;

  // All of it so far.
  std::string Text() const;

 private:
  void PassOn();

  int original_ = -1;
  int pipe_ = -1;
  mutable std::mutex mutex_;
  std::string text_;
  std::atomic<bool> stopping_ = false;
  std::thread reader_;
};

}  // namespace support
