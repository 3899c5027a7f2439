/*
 * Sends a request's form and sorts the reply three ways: without a readable common part it goes to
 * Fail, with success to Accept, and otherwise to Refuse. Each running sequence shares ownership of
 * its request, so a newer one can take the current slot without disturbing it. The slot is what a
 * retry sends: Accept empties it, and Fail fills it again before the retry overlay shows.
 */
#include "foundation/net/web_request_factory.h"

#include "engine/base/error.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/fetch.h"
#include "foundation/config/settings.h"
#include "foundation/core/preference_keys.h"
#include "foundation/core/scene_names.h"
#include "foundation/core/shell_link.h"
#include "foundation/net/connection_manager.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/records/web_api_result.h"
#include "platform/preferences.h"

namespace {

// Absent unless the reply is one of the API's: a proxy's error page, say, is not.
Shared<NetworkData::CommonStatus> ReadCommonPart(const WebReply& reply) {
  if (!reply.error.empty() || reply.body.empty()) return nullptr;
  const auto result = WebRequestFactory::TryParse<NetworkData::WebAPIResult>(reply);
  return result ? result->common : nullptr;
}

}  // namespace

void WebRequestFactory::RequestByWebRequestParam(WebRequestParameters request) {
  currentWebRequest_ = std::make_shared<const WebRequestParameters>(std::move(request));
  Run(StartWebRequest(currentWebRequest_));
}

void WebRequestFactory::RetryWebRequest() {
  if (currentWebRequest_) Run(StartWebRequest(currentWebRequest_));
}

void WebRequestFactory::SetGaugeless() {
  connMan->requestType = WebRequestType::Gaugeless;
  connMan->currentRequestExists = true;
}

Sequence WebRequestFactory::StartWebRequest(Request request) {
  // Draws the header from the settings already known while the reply is on its way; Accept draws
  // it again if new ones come.
  if (ShellLink::HeaderInfo()) headerMan.Invoke();

  const WebReply reply = co_await Fetch({.url = request->url,
                                         .form = request->requestForm,
                                         .headers = {{"User-Agent", WebRequestParameters::GetUserAgent()}}});
  const auto common = ReadCommonPart(reply);
  if (!common) {
    Fail(request, reply);
  } else if (common->success) {
    Accept(request, *common, reply);
  } else {
    Refuse(request, *common);
  }
}

void WebRequestFactory::Fail(const Request& request, const WebReply& reply) {
  if (request->wwwErrorCallBack.HasListeners()) return request->wwwErrorCallBack.Invoke(reply);
  // If A fails after B was sent, the slot holds B. Putting A back makes the retry button send the
  // request that failed.
  currentWebRequest_ = request;
  connMan->ShowRetry();
}

void WebRequestFactory::Refuse(const Request& request, const NetworkData::CommonStatus& common) {
  if (connMan) connMan->EndRequest();
  const auto error = common.error_data ? *common.error_data : NetworkData::ServerError{};
  // The two-argument Show leaves the activation to its caller.
  errorPopUp->Object().SetActive(true);
  errorPopUp->Show(error.error_code, error.error_message);
  request->onRefused.Invoke();
}

void WebRequestFactory::Accept(const Request& request, const NetworkData::CommonStatus& common, const WebReply& reply) {
  // Requests whose address contains "scenario" are exempt, so the scenario's own calls do not load
  // its scene again. With an unread id of 12, any other request stores 12 and loads the scene, and
  // its callback below is still invoked.
  if (common.unread_scenario_id > 0 && !Contains(request->url, "scenario")) {
    Prefs().SetInt(prefs::kScenarioId, common.unread_scenario_id);
    Scenes().Load(scenes::kScenario);
  }
  if (const auto& display = common.display_setting_info; display && headerMan.HasListeners()) {
    // Stored before the event, because the header's listeners read the settings from there.
    ShellLink::HeaderInfo() = display;
    headerMan.Invoke();
    Settings::CheckGoToTop(display->asset_version, display->must_update_version);
  }
  // A reply to A must not remove B, sent later, from the slot. If the callback below throws, Fail
  // can put this request back.
  if (currentWebRequest_ == request) currentWebRequest_ = nullptr;
  try {
    request->wwwCallBack.Invoke(reply);
  } catch (const std::exception& failure) {
    // A reply that its screen cannot read, for a field it lacks or of another type, is as good as none: the player
    // is offered another try instead of an indicator that never ends.
    Log::Error("The reply of {} could not be read: {}", request->url, failure.what());
    Fail(request, reply);
  }
}
