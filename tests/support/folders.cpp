/*
 * Locates the source and build folders through macros set at build time, and makes and removes
 * scratch folders.
 */
#include "support/folders.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace support {

std::filesystem::path SourceFolder() { return VEXA_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return VEXA_BUILD_DIR; }

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "vexa-XXXXXX";
  // mkdtemp writes the real name over the X's, so path_ is set afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
