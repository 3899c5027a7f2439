#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {
class Bundle;
}

// The downloaded bundles on the device: one file for each name and version. The files are its whole state.
namespace AssetBundleCache {

// Names come from the server. One that could lead out of the folder is never cached, and touches no file.
bool IsValidName(std::string_view name);

std::filesystem::path storageDir();
// Throws for an invalid name.
std::filesystem::path makePath(std::string_view name, int version);

bool IsAssetBundleCached(int version, std::string_view name);
// Null, with a line in the log, when the file is missing or damaged.
std::shared_ptr<engine::Bundle> GetAssetBundleFromCache(std::string_view name, int version);

// Writes the whole file or none of it, then deletes the older versions. True when it has FAILED.
bool SaveBundleOnCache(std::string_view name, int version, std::string_view bytes);
void DeleteOldVersionsOfBundle(std::string_view name, int version);
// Returns how many files it has deleted.
int DeleteAssetBundleCache();

}  // namespace AssetBundleCache
