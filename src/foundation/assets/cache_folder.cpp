/*
 * Deletes files from a single folder, leaving its subfolders alone and passing over files that
 * cannot be removed.
 */
#include "foundation/assets/cache_folder.h"

namespace fs = std::filesystem;

int DeleteFilesIn(const fs::path& folder, const std::function<bool(const fs::path&)>& picks) {
  int deleted = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    // A failed removal returns false, so that file is not counted.
    if (!entry.is_directory(error) && (!picks || picks(entry.path())) && fs::remove(entry.path(), error)) ++deleted;
  }
  return deleted;
}
