/*
 * Turns two public fields, the request type and the busy flag, into what the overlay shows by
 * reading them every frame, so a caller sets the fields and leaves the indicators alone. A failure
 * saves both fields and sets the type to Retry, for which the frame check draws nothing. A retry
 * puts them back before the request goes out again.
 */
#include "foundation/net/connection_manager.h"

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "foundation/core/scene_names.h"
#include "foundation/net/web_request_factory.h"

void EquipmentConnectionPopUp::ShowIndicator(const Ref<SceneObject>& indicator, bool on) {
  blackBg->Object().SetActive(on);
  indicator->SetActive(on);
}

void EquipmentConnectionPopUp::HideIndicators() {
  for (const auto& indicator : {downloadWithoutGauge, dataCheck, downloadWithGauge}) ShowIndicator(indicator, false);
}

void EquipmentConnectionPopUp::ShowRetry() {
  for (const auto& indicator : {downloadWithoutGauge, dataCheck, downloadWithGauge}) indicator->SetActive(false);
  retryButtons->SetActive(true);
}

void EquipmentConnectionPopUp::GoToMyPage() {
  Log::Info("Goes to Main");
  Scenes().Load(scenes::kMain);
}

void ConnectionManager::OnStart() {
  if (connectionPopup) EveryFrame(this, [this] { ShowIndicator(); });
}

void ConnectionManager::ShowIndicator() {
  switch (requestType) {
    case WebRequestType::DataCheck: return connectionPopup->ShowDataCheckAnimation(currentRequestExists);
    case WebRequestType::Gaugeless: return connectionPopup->ShowGaugelessDownloadAnimation(currentRequestExists);
    case WebRequestType::WithGauge: return connectionPopup->ShowGaugeDownloadAnimation(currentRequestExists);
    case WebRequestType::Test:
    case WebRequestType::Retry: return;
  }
}

void ConnectionManager::ShowRetry() {
  if (!connectionPopup) return;
  // A second failure while the prompt is up must not replace the saved pair: after DataCheck and
  // true, it would save Retry and false, and the retry would bring no indicator back.
  if (requestType != WebRequestType::Retry) {
    typeBeforeRetry_ = requestType;
    wasBusyBeforeRetry_ = currentRequestExists;
  }
  requestType = WebRequestType::Retry;
  currentRequestExists = false;
  connectionPopup->ShowRetry();
}

void ConnectionManager::RetryConnection() {
  if (connectionPopup) connectionPopup->retryButtons->SetActive(false);
  if (requestType == WebRequestType::Retry) {
    requestType = typeBeforeRetry_;
    currentRequestExists = wasBusyBeforeRetry_;
  }
  clsWebRequestFactory->RetryWebRequest();
}

void ConnectionManager::EndRequest() {
  // The flag has to go as well as the indicators, or the next frame's check would show one again.
  currentRequestExists = false;
  if (connectionPopup) connectionPopup->HideIndicators();
}
