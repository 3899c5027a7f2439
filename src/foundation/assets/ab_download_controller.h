#pragma once

#include "foundation/core/managed_update.h"
#include "foundation/net/web_request_parameters.h"

class AssetBundleInterface;
class ErrorPopUpController;
class WebRequestFactory;

// Fetches the asset master. Outside the title it then sets the download going and shows its progress.
class AbDownloadController : public ManagedUpdateBehavior {
 public:
  Ref<ErrorPopUpController> errorPopup;
  Ref<WebRequestFactory> wrFact;
  Ref<AssetBundleInterface> downloadInterface;
  // The read-out. The title has none.
  Ref<Slider> downloadProgress;
  Ref<Text> assetsNumberProgress;
  Ref<Text> assetsPercentageProgress;

  void StartDownloadAndCaching();
  void UpdateMe() override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnMaster(const WebReply& reply);

  bool isUpToDate_ = false;
};
