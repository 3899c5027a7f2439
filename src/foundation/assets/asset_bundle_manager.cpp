/*
 * Downloads a bundle and stores it in the disk cache. AssetBundleManager needs its source URL set
 * before it can build a bundle's address. The operation it returns is already under way: the
 * caller waits for downloadIsDone and then calls FinishDownload, which checks, saves and keeps the
 * bundle.
 */
#include "foundation/assets/asset_bundle_manager.h"

#include "engine/net/url.h"
#include "engine/prelude.h"
#include "engine/runtime.h"
#include "foundation/assets/asset_bundle_cache.h"

namespace AssetBundles {
namespace {

using Outcome = AssetBundleDownloadFromWebOperation::Outcome;

constexpr std::string_view kPlatformFolder = "Android";

}  // namespace

AssetBundleDownloadFromWebOperation::AssetBundleDownloadFromWebOperation(std::string name, int version, std::string url)
    : assetBundleName_(std::move(name)), bundleVersion_(version), url_(std::move(url)) {
  // For an invalid name nothing is sent. The empty transfer_ then makes downloadIsDone true at
  // once, and FinishDownload reports TransferFailed.
  if (AssetBundleCache::IsValidName(assetBundleName_)) transfer_ = Platform().http.Send({.url = url_});
}

Outcome AssetBundleDownloadFromWebOperation::FinishDownload() {
  if (!transfer_) return Fail("The bundle's name is no file name.");
  const platform::HttpResponse& reply = transfer_->Response();
  if (!reply.error.empty()) return Fail(reply.error);
  // Checked before saving, because IsAssetBundleCached looks only for the file and would count a
  // damaged one as downloaded.
  assetBundle_ = Bundle::FromBytes(reply.body);
  if (!assetBundle_) return Fail(fmt::format("{} is not a valid asset bundle.", assetBundleName_));
  const bool hasFailed = AssetBundleCache::SaveBundleOnCache(assetBundleName_, bundleVersion_, reply.body);
  return hasFailed ? Outcome::SaveFailed : Outcome::Saved;
}

Outcome AssetBundleDownloadFromWebOperation::Fail(std::string_view error) const {
  Log::Error("Problem with url {} {}", url_, error);
  return Outcome::TransferFailed;
}

void AssetBundleManager::SetSourceAssetBundleURL(std::string_view url) {
  // "host" and "host/" both become "host/Android/", so a name can be appended directly.
  baseDownloadingURL_ = fmt::format("{}{}{}/", url, url.ends_with('/') ? "" : "/", kPlatformFolder);
}

AssetBundleDownloadFromWebOperation AssetBundleManager::DownloadAssetBundle(const std::string& name,
                                                                            int version) const {
  // The version goes into the cache file's name and not into the URL.
  return {name, version, baseDownloadingURL_ + PercentEncode(name)};
}

}  // namespace AssetBundles
