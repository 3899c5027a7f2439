#pragma once

#include <filesystem>
#include <functional>

// Deletes the files directly in `folder` that `picks` accepts, or all of them, and returns how many went. A missing
// folder holds none.
int DeleteFilesIn(const std::filesystem::path& folder,
                  const std::function<bool(const std::filesystem::path&)>& picks = {});
