/*
 * Fills the bundle cache with links to the built bundles listed in the manifest and registers the
 * same entries as the asset bundle master. It then stores one version number for both server and
 * client, so that the two agree.
 */
#include "support/bundles.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/runtime.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/asset_bundle_master.h"
#include "foundation/core/preference_keys.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/folders.h"

namespace support {

void InstallBundles(int assetVersion) {
  namespace fs = std::filesystem;
  const fs::path built = ContentFolder() / "bundles";
  fs::create_directories(AssetBundleCache::storageDir());

  auto master = Records<Response::AssetBundleInfo>::Empty();
  for (const auto& entry : engine::Json::parse(platform::ReadFile(built / "manifest.json").value())) {
    const Response::AssetBundleInfo bundle{entry.at("assetId"), entry.at("name"), entry.at("version"),
                                           entry.at("type")};
    const fs::path cached = AssetBundleCache::makePath(bundle.asset, bundle.version);
    // A bundle already in the cache is left alone, which lets this run again: create_symlink
    // throws when the name is taken.
    if (!fs::exists(cached)) fs::create_symlink(built / bundle.asset, cached);
    master.push_back(bundle);
  }
  // The master is handed over once the loop has filled it, after the cache has an entry for each
  // bundle it names.
  Response::AssetBundleMaster::Init(master);
  engine::Prefs().SetInt(prefs::kServerBundleVersion, assetVersion);
  engine::Prefs().SetInt(prefs::kClientBundleVersion, assetVersion);
}

}  // namespace support
