#pragma once

#include <string>
#include <vector>

#include "foundation/assets/asset_bundle_manager.h"
#include "foundation/assets/asset_bundle_master.h"
#include "foundation/net/web_request_parameters.h"

class ErrorPopUpController;
class PopUpController;
class WebRequestFactory;

// Drives the download: finds what the device lacks, asks the player, fetches one bundle after another and goes on to
// "Main".
class AssetBundleInterface : public Component {
 public:
  // Megabytes as the question shows them: "0.01", "1.5", "37".
  static std::string SizeFigure(float bytes);

  Ref<ErrorPopUpController> errorPopup;
  Ref<PopUpController> confirmationPopup;  // Without one the download starts unasked.
  Ref<WebRequestFactory> wrFact;
  bool isLandingScene = false;  // Stay in the scene afterwards.

  float downloadProgress = 0;  // Reaches 1 at the end, also after a failed save.
  int downloadedAssets = 0;
  int totalAssets = 0;

  void InitializeSourceURL();
  // An absent list stands for the one given last.
  void StartAssetBundleCaching(const Records<Response::AssetBundleInfo>& bundles);
  void ConfirmationDownloadAction();

 private:
  void AskForSize(const std::vector<std::string>& assetIds);
  void AssetBundleDownloadCallback(const WebReply& reply);
  void AssetBundleDownloadErrorCallback();
  void FileCacheErrorCallback();
  Sequence DownloadAction();
  void RecordCompletion();
  void LeaveForMain();

  AssetBundles::AssetBundleManager loader_;
  std::vector<Shared<Response::AssetBundleInfo>> responseAssetInfoList_;
};
