#include "support/error_stream_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace support {
namespace {

int Checked(int result, const char* what) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), what);
  return result;
}

}  // namespace

ErrorStreamCapture::ErrorStreamCapture() {
  std::array<int, 2> ends{};
  Checked(pipe2(ends.data(), O_CLOEXEC), "pipe");
  std::fflush(stderr);
  original_ = Checked(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0), "dup");
  // The stream itself stays open in the programs started meanwhile; only the copies made here are closed there.
  Checked(dup2(ends[1], STDERR_FILENO), "dup2");
  close(ends[1]);
  pipe_ = ends[0];
  reader_ = std::thread([this] { PassOn(); });
}

ErrorStreamCapture::~ErrorStreamCapture() {
  std::fflush(stderr);
  // The stream is the original again. Programs started meanwhile may outlive this and still hold the pipe, so the
  // reader takes what is there and stops rather than wait for its end.
  dup2(original_, STDERR_FILENO);
  stopping_ = true;
  reader_.join();
  close(pipe_);
  close(original_);
}

std::string ErrorStreamCapture::Text() const {
  std::fflush(stderr);
  const std::scoped_lock lock(mutex_);
  return text_;
}

void ErrorStreamCapture::PassOn() {
  constexpr int kPatienceMs = 50;
  // Once stopping, what is already in the pipe is taken, up to this much, however busy its writers are.
  constexpr std::size_t kMostAfterTheStop = 1 << 20;
  std::array<char, 4096> buffer{};
  std::size_t afterTheStop = 0;
  while (afterTheStop < kMostAfterTheStop) {
    const bool stopping = stopping_;
    pollfd waiting{.fd = pipe_, .events = POLLIN, .revents = 0};
    const int ready = poll(&waiting, 1, stopping ? 0 : kPatienceMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      if (stopping) return;
      continue;
    }
    const ssize_t count = read(pipe_, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    const auto size = static_cast<std::size_t>(count);
    if (stopping) afterTheStop += size;
    if (write(original_, buffer.data(), size) < 0) {
      // The stream is gone; what comes is still kept.
    }
    const std::scoped_lock lock(mutex_);
    text_.append(buffer.data(), size);
  }
}

}  // namespace support
