#pragma once

#include <memory>

#include "engine/prelude.h"
#include "foundation/net/web_request_parameters.h"
#include "foundation/records/json_utility.h"

class ConnectionManager;
class ErrorPopUpController;

namespace NetworkData {
struct CommonStatus;
struct WebAPIResult;
}  // namespace NetworkData

// The road of every API request in a scene: it sends the form, and acts on the reply's common part before the caller
// hears of it. Requests end with the scene. BuildRequestRoad (layout/request_road.h) places one.
class WebRequestFactory : public Component {
 public:
  Ref<ConnectionManager> connMan;
  Ref<ErrorPopUpController> errorPopUp;
  // Redraws the scene's header from ShellLink::HeaderInfo. Without a listener, replies' display settings are ignored.
  Event<> headerMan;

  void RequestByWebRequestParam(WebRequestParameters request);
  // Sends the current request again: the one that raised the retry overlay, else the latest unanswered one.
  void RetryWebRequest();
  // Shows the busy overlay until the caller clears `connMan->currentRequestExists`.
  void SetGaugeless();

  // Refusals never reach a caller.
  static bool CheckApiError(const NetworkData::WebAPIResult& /*reply*/) { return true; }

  template <class T>
  static Shared<T> ParseNodeJS(const WebReply& reply) {
    return JsonUtility::Deserialize<T>(reply.body);
  }
  // The same, but absent in place of an exception.
  template <class T>
  static Shared<T> TryParse(const WebReply& reply) {
    try {
      return ParseNodeJS<T>(reply);
    } catch (const std::exception& error) {
      Log::Warning("A reply cannot be read: {}", error.what());
      return nullptr;
    }
  }

 private:
  using Request = std::shared_ptr<const WebRequestParameters>;

  Sequence StartWebRequest(Request request);
  void Fail(const Request& request, const WebReply& reply);
  void Refuse(const Request& request, const NetworkData::CommonStatus& common);
  void Accept(const Request& request, const NetworkData::CommonStatus& common, const WebReply& reply);

  Request currentWebRequest_;
};
