#pragma once

#include "engine/prelude.h"

class WebRequestFactory;

enum class WebRequestType { Test, DataCheck, Gaugeless, WithGauge, Retry };

// The request overlay: an indicator over a dark background, or the choice between a retry and my page.
class EquipmentConnectionPopUp : public Component {
 public:
  Ref<SceneObject> dataCheck;
  Ref<SceneObject> downloadWithoutGauge;
  Ref<SceneObject> downloadWithGauge;
  Ref<SceneObject> retryButtons;
  Ref<Image> blackBg;

  void ShowDataCheckAnimation(bool on) { ShowIndicator(dataCheck, on); }
  void ShowGaugelessDownloadAnimation(bool on) { ShowIndicator(downloadWithoutGauge, on); }
  void ShowGaugeDownloadAnimation(bool on) { ShowIndicator(downloadWithGauge, on); }
  void HideLoadingIndicator() { downloadWithoutGauge->SetActive(false); }
  // Every indicator, and the background.
  void HideIndicators();

  // Leaves the background as it is.
  void ShowRetry();
  void GoToMyPage();

 private:
  void ShowIndicator(const Ref<SceneObject>& indicator, bool on);
};

// Keeps the overlay's indicator up for as long as a request exists, and offers the retry of a failed one.
class ConnectionManager : public Component {
 public:
  bool currentRequestExists = false;
  WebRequestType requestType = WebRequestType::Test;  // Test and Retry drive no indicator.
  Ref<EquipmentConnectionPopUp> connectionPopup;
  Ref<WebRequestFactory> clsWebRequestFactory;

  void ShowRetry();
  // Puts the overlay back as it was before the failure, and sends the request again.
  void RetryConnection();
  // For a request whose callbacks will not run: takes down whatever indicator shows.
  void EndRequest();

 private:
  void OnStart() override;
  void ShowIndicator();

  WebRequestType typeBeforeRetry_ = WebRequestType::Test;
  bool wasBusyBeforeRetry_ = false;
};
