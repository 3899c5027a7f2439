/*
 * Makes random ids and keeps one in a file.
 */
#include "platform/local/ids.h"

#include <fmt/format.h>

#include <random>

#include "platform/files.h"

namespace platform {

std::string RandomId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string LastingId(const std::filesystem::path& file) {
  std::string id = ReadFile(file).value_or("");
  // For blank text npos + 1 wraps to 0, so everything is erased and a new id is made.
  id.erase(id.find_last_not_of(" \r\n") + 1);
  if (id.empty()) {
    id = RandomId();
    WriteFileAtomically(file, id + "\n");
  }
  return id;
}

}  // namespace platform
