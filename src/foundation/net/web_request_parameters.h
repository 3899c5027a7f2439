#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/prelude.h"
#include "foundation/config/url_master.h"
#include "platform/http.h"

// A finished request: its `body`, or the `error` of a failed one.
using WebReply = platform::HttpResponse;

// Form fields named by the table, in the order in which they are sent.
using WebParams = std::vector<std::pair<WebParamType, std::string>>;

// One request to the game API. Its form starts with the device id, the user agent and the app's version.
//
//   WebRequestParameters request(UrlType::BuyExecute);
//   request.addRequestParam(WebParamType::ItemId, std::to_string(id));
//   request.wwwCallBack.Add(this, &Shop::OnBought);  // void OnBought(const WebReply& reply)
//   wrFact->RequestByWebRequestParam(std::move(request));
class WebRequestParameters {
 public:
  explicit WebRequestParameters(std::string absoluteUrl);
  explicit WebRequestParameters(UrlType type);

  std::string url;
  std::string deviceId;
  platform::Fields requestForm;

  // The server has done what was asked.
  Event<const WebReply&> wwwCallBack;
  // No usable reply came. Without a listener the scene's retry overlay shows.
  Event<const WebReply&> wwwErrorCallBack;
  // The server has refused, and the error pop-up says why: for a screen that has locked itself meanwhile.
  Event<> onRefused;

  void addRequestParam(std::string name, std::string value);
  void addRequestParam(WebParamType type, std::string value);
  // One field, the values joined with ",".
  void addRequestParamByStringList(std::string name, const std::vector<std::string>& values);
  void addRequestParamByList(const platform::Fields& fields);
  void addRequestParamByList(const WebParams& fields);

  // The one that a page has reported, else a phone's.
  static std::string GetUserAgent();
  std::string GetFormData() const;
};
