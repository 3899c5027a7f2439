#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/bundle.h"
#include "platform/http.h"

namespace AssetBundles {

// One bundle's way from the host into the disk cache. Dropping it abandons the transfer.
class AssetBundleDownloadFromWebOperation {
 public:
  enum class Outcome { Saved, TransferFailed, SaveFailed };

  // The transfer starts at once.
  AssetBundleDownloadFromWebOperation(std::string name, int version, std::string url);

  bool downloadIsDone() const { return !transfer_ || transfer_->IsDone(); }
  // Once the transfer is done: checks that it is a bundle, and only then saves it.
  Outcome FinishDownload();

  const std::string& GetSourceURL() const { return url_; }
  // After a download that has been saved.
  const std::shared_ptr<engine::Bundle>& assetBundle() const { return assetBundle_; }

 private:
  Outcome Fail(std::string_view error) const;

  std::string assetBundleName_;
  int bundleVersion_;
  std::string url_;
  std::unique_ptr<platform::HttpTransfer> transfer_;  // None for a name that is no file name.
  std::shared_ptr<engine::Bundle> assetBundle_;
};

// Knows where the bundles are.
class AssetBundleManager {
 public:
  // The host's folder, in which each platform has its own.
  void SetSourceAssetBundleURL(std::string_view url);
  AssetBundleDownloadFromWebOperation DownloadAssetBundle(const std::string& name, int version) const;

 private:
  std::string baseDownloadingURL_;
};

}  // namespace AssetBundles
