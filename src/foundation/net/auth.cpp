#include "foundation/net/auth.h"

#include <cstdint>

#include "engine/net/url.h"
#include "engine/runtime.h"
#include "engine/text/utf16.h"
#include "foundation/config/settings.h"
#include "foundation/core/preference_keys.h"
#include "foundation/core/shell_link.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace {

constexpr std::string_view kLabelKey = "label";
constexpr std::string_view kVersionCharacters = "0123456789.";
constexpr std::string_view kQueryBreakers = "&#";
// A desktop has no advertising service.
constexpr std::string_view kNoAdvertisingService = "Google Play Services not present, cannot get Advertisement ID";

}  // namespace

void Auth::OnStart() {
  Prefs().SetString(prefs::kDeviceId, GetDeviceId());
  isReady = true;
}

std::string Auth::GetDeviceId() const {
  std::string stored = Prefs().GetString(prefs::kDeviceId);
  std::string id = Platform().device.UniqueId();
  if (id.empty()) return stored;
  if (id != stored) Prefs().SetString(prefs::kDeviceId, id);
  return id;
}

int Auth::GetVersionCode(std::string_view deviceId) {
  const Environment& product = Settings::Instance()->Product();
  auto code = static_cast<std::uint32_t>(product.versionCodeSeed);
  const auto factor = static_cast<std::uint32_t>(product.versionCodeFactor);
  for (const char16_t unit : ToUtf16(deviceId)) code = code * factor + unit;
  return static_cast<int>(code);
}

std::string Auth::GetVersionOS() const {
  const std::string system = Platform().device.OperatingSystem();
  const auto begin = system.find_first_of(kVersionCharacters);
  if (begin == std::string::npos) return {};
  return system.substr(begin, system.find_first_not_of(kVersionCharacters, begin) - begin);
}

std::string Auth::GetVersionApp() const { return Settings::Instance()->GetAppVersion(); }

std::string Auth::GetDeviceModel() const { return Platform().device.Model(); }

std::string Auth::GetAdvertisementId() const {
  Log::Info("!! Auth trying to GetAdvertisementId..");
  Log::Warning(kNoAdvertisingService);
  return {};
}

bool Auth::IsLATEnabled() const {
  Log::Warning(kNoAdvertisingService);
  return false;
}

void Auth::SetUserAgent(std::string userAgent) {
  Log::Info("Setting User Agent as {}", userAgent);
  userAgent_ = std::move(userAgent);
}

std::string Auth::GetUrlQuery(std::string_view redirect_url) const {
  Log::Info("Query in Auth");
  const std::string deviceId = GetDeviceId();
  const auto& pushIdentifier = ShellLink::PushIdentifier();
  const platform::Fields fields = {
      {"device_id", deviceId},
      {"version_code", std::to_string(GetVersionCode(deviceId))},
      {"os", GetVersionOS()},
      {"model", GetDeviceModel()},
      {"version", GetVersionApp()},
      {"idfa", GetAdvertisementId()},
      {"user_agent", userAgent_},
      {"onesignal", pushIdentifier ? pushIdentifier() : ""},
      {"label", Prefs().GetString(kLabelKey)},
  };
  std::string query;
  for (const auto& [key, value] : fields) query += fmt::format("{}={}&", key, PercentEncodeOnly(value, kQueryBreakers));
  return fmt::format("{}redirect_url={}", query, redirect_url);
}
