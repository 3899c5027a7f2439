/*
 * Builds the form of an API request as an ordered list of names and values. The constructor adds
 * the common fields first. Every overload that adds a field ends in the one that appends a pair,
 * and a typed name is looked up in UrlMaster's table on the way.
 */
#include "foundation/net/web_request_parameters.h"

#include "engine/net/url.h"
#include "foundation/config/settings.h"
#include "foundation/net/auth.h"

namespace {

constexpr std::string_view kAndroidAgent =
    "Mozilla/5.0 (Linux; Android 5.0.1; SCL24 Build/LRX22C; wv) AppleWebKit/537.36 (KHTML, like Gecko) Version/4.0 "
    "Chrome/46.0.2490.76 Mobile Safari/537.36 quillmark-android";

}  // namespace

WebRequestParameters::WebRequestParameters(std::string absoluteUrl)
    : url(std::move(absoluteUrl)), deviceId(Auth::Instance()->GetDeviceId()) {
  addRequestParam(WebParamType::DeviceId, deviceId);
  // Fixed in the form at this point, while StartWebRequest asks for the agent again for its header
  // at each sending.
  addRequestParam(WebParamType::UserAgent, GetUserAgent());
  addRequestParam("app_version", Settings::Instance()->GetAppVersion());
}

WebRequestParameters::WebRequestParameters(UrlType type) : WebRequestParameters(UrlMaster::Instance()->GetUrl(type)) {}

void WebRequestParameters::addRequestParam(std::string name, std::string value) {
  // Appends without looking for the name, so a field added twice is sent twice, in the order of
  // the calls.
  requestForm.emplace_back(std::move(name), std::move(value));
}

void WebRequestParameters::addRequestParam(WebParamType type, std::string value) {
  addRequestParam(UrlMaster::Instance()->GetParameterName(type), std::move(value));
}

void WebRequestParameters::addRequestParamByStringList(std::string name, const std::vector<std::string>& values) {
  // The values 3 and 7 become the single field value "3,7".
  addRequestParam(std::move(name), Join(values, ","));
}

void WebRequestParameters::addRequestParamByList(const platform::Fields& fields) {
  for (const auto& [name, value] : fields) addRequestParam(name, value);
}

void WebRequestParameters::addRequestParamByList(const WebParams& fields) {
  for (const auto& [type, value] : fields) addRequestParam(type, value);
}

std::string WebRequestParameters::GetUserAgent() {
  const std::string& reported = Auth::Instance()->GetUserAgent();
  return reported.empty() ? std::string(kAndroidAgent) : reported;
}

std::string WebRequestParameters::GetFormData() const { return EncodeForm(requestForm); }
