/*
 * Fetches the asset master, keeps it, and then either moves on to the main scene or starts the
 * bundle download. OnStart sends the request and OnMaster acts on the reply. From there
 * AssetBundleInterface does the work, while UpdateMe copies its public counters into the read-out.
 */
#include "foundation/assets/ab_download_controller.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "foundation/assets/asset_bundle_interface.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/preference_keys.h"
#include "foundation/core/scene_names.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/net/reload_on_failure.h"
#include "foundation/net/web_request_factory.h"
#include "platform/preferences.h"

using Norvet::Common::FadeManager;
using Response::AssetBundleMaster;

// Before the scene's first frame is drawn.
void AbDownloadController::OnWake() { FadeManager::Instance()->CutToBlack(); }

void AbDownloadController::OnStart() {
  const int serverVersion = Prefs().GetInt(prefs::kServerBundleVersion);
  // Decided before the request goes out and not recomputed when the reply arrives. OnMaster relies
  // on this value.
  isUpToDate_ = serverVersion == Prefs().GetInt(prefs::kClientBundleVersion, prefs::kNoBundleVersion);

  WebRequestParameters request(UrlType::Master);
  request.addRequestParam(WebParamType::MethodAlias, "asset");
  request.addRequestParam(WebParamType::SerialNumber, std::to_string(serverVersion));
  request.wwwCallBack.Add(this, &AbDownloadController::OnMaster);
  // Has to come before the next line, which moves the request away.
  ReloadOnFailure(request, errorPopup);
  wrFact->RequestByWebRequestParam(std::move(request));
  JoinUpdateList();
}

void AbDownloadController::OnMaster(const WebReply& reply) {
  const auto master = WebRequestFactory::TryParse<AssetBundleMaster>(reply);
  // Taken for an empty list, a missing one would be recorded as a complete download.
  if (!master || !master->result) return ShowNetworkFailure(*errorPopup);
  AssetBundleMaster::Init(master->result);

  // The master is stored by now, as StartDownloadAndCaching reads it back. This test comes before
  // the one for the title, so an up-to-date device leaves the title as well, unless isLandingScene
  // is set.
  if (isUpToDate_ && !downloadInterface->isLandingScene) {
    Scenes().Load(scenes::kMain);
  } else if (Scenes().ActiveName() != scenes::kTitle) {
    FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeIn);
    StartDownloadAndCaching();
  }
}

void AbDownloadController::StartDownloadAndCaching() {
  downloadInterface->InitializeSourceURL();
  downloadInterface->StartAssetBundleCaching(AssetBundleMaster::master());
}

void AbDownloadController::UpdateMe() {
  // The slider stands for the whole read-out: the two texts are used below without a check of
  // their own, so a scene sets all three or leaves the slider out.
  if (!downloadProgress) return;
  const AssetBundleInterface& driver = *downloadInterface;
  downloadProgress->SetValue(driver.downloadProgress);
  // The minimum keeps the first number from passing the second.
  assetsNumberProgress->SetText(fmt::format("{}/{}項目をダウンロード中...",
                                            std::min(driver.downloadedAssets, driver.totalAssets), driver.totalAssets));
  assetsPercentageProgress->SetText(fmt::format("{:.2f}%", driver.downloadProgress * 100));
}
