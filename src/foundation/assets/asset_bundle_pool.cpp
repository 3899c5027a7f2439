/*
 * Hands out bundles from memory and fills the gaps from the disk cache. A name is first turned
 * into an asset id through the master, and the id then leads to the pooled bundle. Downloads add
 * theirs through SetAssetBundle.
 */
#include "foundation/assets/asset_bundle_pool.h"

#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/asset_bundle_master.h"
#include "foundation/core/widgets/re_apply_shaders.h"

using Response::AssetBundleMaster;

std::shared_ptr<Bundle> AssetBundlePool::GetAssetBundle(int assetId) {
  // Loading reports nothing; whether it worked shows in the search that follows.
  LoadAssetInCache(assetId);
  const auto pooled = bundlePool_.find(assetId);
  return pooled == bundlePool_.end() ? nullptr : pooled->second;
}

std::shared_ptr<Bundle> AssetBundlePool::GetAssetBundleByName(std::string_view name) {
  const auto entry = AssetBundleMaster::GetAssetBundleByName(name);
  return entry ? GetAssetBundle(entry->asset_id) : nullptr;
}

Ref<SceneObject> AssetBundlePool::Instantiate(std::string_view bundleName, std::string_view templateName,
                                              const Ref<SceneObject>& parent) {
  const auto bundle = GetAssetBundleByName(bundleName);
  // A missing bundle gives an empty template, so both cases end in the same test.
  const auto objectTemplate = bundle ? bundle->FindTemplate(templateName) : Template<>();
  if (!objectTemplate) return nullptr;
  const auto copy = objectTemplate.Instantiate(parent);
  ReApplyShaders::ApplyOn(copy);
  return copy;
}

void AssetBundlePool::LoadAssetInCache(int assetId) {
  if (assetId <= 0 || HasAssetBundle(assetId)) return;
  const auto entry = AssetBundleMaster::GetAssetBundleById(assetId);
  // Testing for the file first keeps a bundle that was not downloaded out of the log, where
  // GetAssetBundleFromCache would note it.
  if (entry && AssetBundleCache::IsAssetBundleCached(entry->version, entry->asset)) {
    SetAssetBundle(assetId, AssetBundleCache::GetAssetBundleFromCache(entry->asset, entry->version));
  }
}

void AssetBundlePool::SetAssetBundle(int assetId, std::shared_ptr<Bundle> bundle) {
  // A null is not stored, so HasAssetBundle stays false after a failed read and the next request
  // tries again.
  if (bundle) bundlePool_.try_emplace(assetId, std::move(bundle));
}
