#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/assets/bundle.h"
#include "foundation/core/singleton_component.h"

// The bundles in memory, by asset id. Each is read from its cache file when it is first asked for. One pool lasts the
// whole run.
class AssetBundlePool : public Norvet::Common::SingletonComponent<AssetBundlePool> {
 public:
  // Null, without a word, when the master does not know the bundle or it is not on the device.
  std::shared_ptr<Bundle> GetAssetBundle(int assetId);
  std::shared_ptr<Bundle> GetAssetBundleByName(std::string_view name);

  // A new copy of a bundle's template, or nothing.
  Ref<SceneObject> Instantiate(std::string_view bundleName, std::string_view templateName,
                               const Ref<SceneObject>& parent = nullptr);

  void LoadAssetInCache(int assetId);
  bool HasAssetBundle(int assetId) const { return bundlePool_.contains(assetId); }
  // A bundle already pooled under the id stays.
  void SetAssetBundle(int assetId, std::shared_ptr<Bundle> bundle);
  void ClearPool() { bundlePool_.clear(); }

 private:
  void OnWake() override { RegisterForTheRun(); }

  std::map<int, std::shared_ptr<Bundle>> bundlePool_;
};
