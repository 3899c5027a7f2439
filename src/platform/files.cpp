/*
 * Whole-file reading and replacing, and a time-of-use mark on files. Reading and LastUsed report
 * failure as an empty optional, while writing throws, so callers must handle the two differently.
 * A write passes through a draft, which takes the target's name only once it has been fully
 * written and closed.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform {
namespace {

namespace chrono = std::chrono;

// write may take fewer bytes than it was offered, so the loop drops what was taken and offers the
// rest. An interrupted call is repeated; after any other failure errno still holds the reason for
// the caller.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that has shrunk since its size was taken fails here instead of yielding padded bytes.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::string draft = file.string() + ".XXXXXX";
  // mkostemp puts the real name into `draft` in place of the X's; the rename and the unlink below
  // rely on that.
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), file.string());

  int error = WriteAll(descriptor, bytes) ? 0 : errno;
  // The descriptor is closed even after a failed write, but the first error is the one kept.
  if (close(descriptor) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(draft.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(draft.c_str());
    throw std::system_error(error, std::generic_category(), file.string());
  }
}

// The time is kept as the time of modification, which no reader of the file disturbs.
std::optional<chrono::system_clock::time_point> LastUsed(const std::filesystem::path& file) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  return chrono::file_clock::to_sys(time);
}

void MarkUsed(const std::filesystem::path& file, chrono::system_clock::time_point when) {
  std::error_code ignored;  // A file that has gone needs no mark.
  std::filesystem::last_write_time(file, chrono::file_clock::from_sys(when), ignored);
}

}  // namespace platform
