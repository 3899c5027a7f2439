/*
 * Takes one download from the list of bundles to the change of scene. StartAssetBundleCaching
 * counts what is missing. If there is a popup and something to fetch, the server is asked for the
 * size and the player for consent; otherwise ConfirmationDownloadAction follows directly.
 * DownloadAction then fetches the bundles in turn and updates the public counters. A failed
 * transfer ends it with the error popup, while a failed save clears the caches and still leads to
 * the main scene.
 */
#include "foundation/assets/asset_bundle_interface.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/asset_bundle_pool.h"
#include "foundation/assets/image_cache.h"
#include "foundation/assets/pop_up_controller.h"
#include "foundation/config/settings.h"
#include "foundation/core/game_utility.h"
#include "foundation/core/preference_keys.h"
#include "foundation/core/scene_names.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/net/reload_on_failure.h"
#include "foundation/net/web_request_factory.h"
#include "platform/preferences.h"

namespace {

using Outcome = AssetBundles::AssetBundleDownloadFromWebOperation::Outcome;

constexpr double kBytesPerMegabyte = 1 << 20;
constexpr float kSmallestSizeShown = 10'000;
constexpr float kTwoDecimalsBelow = 100'000;
constexpr float kSecondsBeforeLeaving = 0.5f;
constexpr int kSaveFailed = -1;

bool IsOnDevice(const Response::AssetBundleInfo& bundle) {
  return AssetBundleCache::IsAssetBundleCached(bundle.version, bundle.asset);
}

}  // namespace

std::string AssetBundleInterface::SizeFigure(float bytes) {
  // Rounds to hundredths below 100,000 bytes and to tenths from there on. 50,000 bytes are 4.77
  // hundredths of a megabyte, rounded to 5, so 0.05; 1,572,864 bytes are 15 tenths, so 1.5.
  // Anything under 10,000 bytes counts as 10,000, which gives 0.01 and not zero.
  const double steps = bytes < kTwoDecimalsBelow ? 100 : 10;
  return DoubleText(RoundHalfEven(std::max(bytes, kSmallestSizeShown) / kBytesPerMegabyte * steps) / steps);
}

void AssetBundleInterface::InitializeSourceURL() {
  loader_.SetSourceAssetBundleURL(Settings::Instance()->GetAssetBundleServer());
}

void AssetBundleInterface::StartAssetBundleCaching(const Records<Response::AssetBundleInfo>& bundles) {
  if (bundles) responseAssetInfoList_ = *bundles;
  // SetAssetBundle keeps what is already pooled under an id, so without this an older version
  // would hide the one about to be downloaded.
  AssetBundlePool::Instance()->ClearPool();

  std::vector<std::string> missingIds;
  for (const auto& bundle : responseAssetInfoList_) {
    if (!IsOnDevice(*bundle)) missingIds.push_back(std::to_string(bundle->asset_id));
  }
  downloadProgress = 0;
  downloadedAssets = 0;
  totalAssets = static_cast<int>(missingIds.size());

  // With nothing missing there is nothing to ask. The download then skips every bundle and goes
  // straight to recording its completion.
  if (confirmationPopup && !missingIds.empty()) {
    AskForSize(missingIds);
  } else {
    ConfirmationDownloadAction();
  }
}

void AssetBundleInterface::AskForSize(const std::vector<std::string>& assetIds) {
  WebRequestParameters request(UrlType::noCacheAsset);
  request.addRequestParamByStringList("asset_ids", assetIds);
  request.wwwCallBack.Add(this, &AssetBundleInterface::AssetBundleDownloadCallback);
  ReloadOnFailure(request, errorPopup);
  wrFact->RequestByWebRequestParam(std::move(request));
}

void AssetBundleInterface::AssetBundleDownloadCallback(const WebReply& reply) {
  const auto capacity = WebRequestFactory::TryParse<Response::AssetBundleCapacity>(reply);
  // Without a size the question cannot be put, so this counts as a network failure and nothing is
  // downloaded.
  if (!capacity || !capacity->asset_file_info) return AssetBundleDownloadErrorCallback();
  confirmationPopup->ShowAndReload(SizeFigure(capacity->asset_file_info->file_size) +
                                       "MBのダウンロードを行います。\nダウンロードを開始してもよろしいですか？",
                                   Guarded(this, [this] { ConfirmationDownloadAction(); }));
}

void AssetBundleInterface::ConfirmationDownloadAction() {
  if (confirmationPopup) confirmationPopup->Close();
  Run(DownloadAction());
}

Sequence AssetBundleInterface::DownloadAction() {
  // Loops over a copy, because the sequence pauses between bundles and StartAssetBundleCaching
  // could replace the member list meanwhile.
  for (const auto bundles = responseAssetInfoList_; const auto& bundle : bundles) {
    // Asked again here, since the list also holds the bundles that were never missing. An entry
    // that repeats a name and version saved earlier in this loop is skipped too.
    if (IsOnDevice(*bundle)) continue;
    auto download = loader_.DownloadAssetBundle(bundle->asset, bundle->version);
    co_await Until([&download] { return download.downloadIsDone(); });
    // Counts the finished transfer before its outcome is known, so a failed one is included. The
    // progress below moves only after a save.
    ++downloadedAssets;
    switch (download.FinishDownload()) {
      case Outcome::TransferFailed: co_return AssetBundleDownloadErrorCallback();
      case Outcome::SaveFailed: co_return FileCacheErrorCallback();
      case Outcome::Saved: break;
    }
    // The bundle is already in memory, so pooling it spares the pool a read of the file just
    // written.
    AssetBundlePool::Instance()->SetAssetBundle(bundle->asset_id, download.assetBundle());
    downloadProgress = Fraction(static_cast<float>(downloadedAssets), static_cast<float>(totalAssets));
  }
  RecordCompletion();
  if (!isLandingScene) LeaveForMain();
}

// Reached only when the loop has run to its end. After an early return the client version stays as
// it was; here it takes the server's, which AbDownloadController compares at its next start.
void AssetBundleInterface::RecordCompletion() {
  Prefs().SetInt(prefs::kBundleSaveError, 0);
  Prefs().SetInt(prefs::kClientBundleVersion, Prefs().GetInt(prefs::kServerBundleVersion));
  downloadProgress = 1;
}

void AssetBundleInterface::AssetBundleDownloadErrorCallback() { ShowNetworkFailure(*errorPopup); }

// The disk is probably full: make room, and let the player play without the bundles.
void AssetBundleInterface::FileCacheErrorCallback() {
  // RecordCompletion sets this back to 0 once a download gets through.
  Prefs().SetInt(prefs::kBundleSaveError, kSaveFailed);
  downloadProgress = 1;
  AssetBundleCache::DeleteAssetBundleCache();
  ImageCache::DeleteImageCache();
  LeaveForMain();
}

void AssetBundleInterface::LeaveForMain() {
  // During the delay the read-out can still show the final progress.
  Run(GameUtility::DelayActionSec([] { Scenes().Load(scenes::kMain); }, kSecondsBeforeLeaving));
}
