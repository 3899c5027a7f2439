/*
 * Keeps each bundle in one folder as a file named after bundle and version, so that looking for
 * the file answers whether it is cached. The name is checked before a path is built, because
 * makePath throws for a bad one. Saving turns that exception, like a failed write, into its
 * result.
 */
#include "foundation/assets/asset_bundle_cache.h"

#include "engine/assets/bundle.h"
#include "engine/prelude.h"
#include "engine/runtime.h"
#include "engine/text/numbers.h"
#include "foundation/assets/cache_folder.h"
#include "platform/device.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace AssetBundleCache {
namespace {

std::string FileName(std::string_view name, int version) { return fmt::format("{}_{}", name, version); }

}  // namespace

bool IsValidName(std::string_view name) {
  using namespace std::string_view_literals;
  // The literal carries its length, so the zero character after the two slashes belongs to the
  // forbidden set instead of ending it.
  return !name.empty() && name.find_first_of("/\\\0"sv) == name.npos;
}

fs::path storageDir() { return Platform().device.DataFolder() / "AssetBundleCache"; }

fs::path makePath(std::string_view name, int version) {
  if (!IsValidName(name)) throw Failure("A bundle's name is no file name");
  return storageDir() / FileName(name, version);
}

bool IsAssetBundleCached(int version, std::string_view name) {
  std::error_code error;
  // With the error argument a failed file query gives false instead of throwing.
  return IsValidName(name) && fs::is_regular_file(makePath(name, version), error);
}

std::shared_ptr<Bundle> GetAssetBundleFromCache(std::string_view name, int version) {
  auto bytes = IsValidName(name) ? platform::ReadFile(makePath(name, version)) : std::nullopt;
  auto bundle = bytes ? Bundle::FromBytes(std::move(*bytes)) : nullptr;
  if (!bundle) Log::Info("[AsssetBundleCache] problem getting file for: {}", name);
  return bundle;
}

bool SaveBundleOnCache(std::string_view name, int version, std::string_view bytes) {
  try {
    platform::WriteFileAtomically(makePath(name, version), bytes);
    // Comes after the write, so that a failed write leaves the older versions in place.
    DeleteOldVersionsOfBundle(name, version);
    return false;
  } catch (const std::exception&) {
    return true;
  }
}

void DeleteOldVersionsOfBundle(std::string_view name, int version) {
  DeleteFilesIn(storageDir(), [&](const fs::path& file) {
    const std::string fileName = file.filename();
    // For "hero" at version 5, "hero_3" yields 3 and goes. "hero_big_3" also yields 3, but the
    // name rebuilt from it is "hero_3", which differs, so another bundle's file stays.
    const auto stored = TryParseInt(fileName.substr(fileName.rfind('_') + 1));
    return stored && *stored >= 0 && *stored < version && fileName == FileName(name, *stored);
  });
}

int DeleteAssetBundleCache() {
  const int deleted = DeleteFilesIn(storageDir());
  Log::Info("[AssetBundleCache] Deleted {} files", deleted);
  return deleted;
}

}  // namespace AssetBundleCache
