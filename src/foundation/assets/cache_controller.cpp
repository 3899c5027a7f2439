#include "foundation/assets/cache_controller.h"

#include "engine/runtime.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/image_cache.h"
#include "foundation/core/preference_keys.h"
#include "platform/preferences.h"

void CacheController::ClearStoredFiles() {
  // First, so that an end of the process halfway cannot leave deleted bundles counted as downloaded.
  Prefs().SetInt(prefs::kClientBundleVersion, prefs::kNoBundleVersion);
  ImageCache::DeleteImageCache();
  AssetBundleCache::DeleteAssetBundleCache();
  Prefs().SetInt(prefs::kClearCache, 1);
}

void CacheController::ClearCache() {
  cacheClearFinishedPopup->SetActive(false);
  ClearStoredFiles();
  resetWebView.Invoke();
  Log::Info("Clear cache from webview");
  cacheClearFinishedPopup->SetActive(true);
}
