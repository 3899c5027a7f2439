#pragma once

#include <filesystem>

namespace support {

// The checkout, the folder of the built programs, and the built content.
std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
inline std::filesystem::path ContentFolder() { return BuildFolder() / "content"; }

// An empty folder that goes, with all that is in it, when this does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace support
