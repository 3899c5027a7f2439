/*
 * Sends the device token to the game server and repeats until it is accepted. RegisterToken starts
 * a poll that looks for a token every five seconds and starts a Register for it. The two meet in
 * `tokenSent`: Register sets it when a reply has no error, and the poll ends when it next sees it.
 */
#include "shell/push/notification_manager.h"

#include "engine/sequence/fetch.h"
#include "foundation/config/settings.h"
#include "foundation/net/auth.h"

namespace {

constexpr std::string_view kRegisterPath = "/push-notification/gcm-register";
constexpr const char* kDeviceType = "Android ";  // On every platform.
constexpr float kSecondsBetweenPolls = 5;

platform::Fields RegistrationForm(const std::string& token) {
  const auto auth = Auth::Instance();
  platform::Fields form{{"device_id", auth->GetDeviceId()}};
  // The field for the token depends on the platform setting: "reg_id" on Android, otherwise
  // "device_token" together with a notification type.
  if (Settings::Instance()->platform == Settings::Platform::android) {
    form.emplace_back("reg_id", token);
  } else {
    form.emplace_back("device_token", token);
    form.emplace_back("remote_notification_type", "1");
  }
  form.emplace_back("ua", kDeviceType + auth->GetUserAgent());
  form.emplace_back("version_name", auth->GetVersionApp());
  return form;
}

}  // namespace

std::optional<std::string>& AndroidNotification::DeviceToken() {
  static RunState<std::optional<std::string>> token;
  return *token;
}

void NotificationManager::RegisterToken() {
  // Clearing the flag makes a device that is already registered register again.
  tokenSent = false;
  tokenCheckTmp_ = Run(PollForToken());
}

bool NotificationManager::debugGetToken(std::string& text) const {
  text = tokenSent ? notification->GetToken() : "token wait";
  return tokenSent;
}

Sequence NotificationManager::PollForToken() {
  while (!tokenSent) {
    if (notification->HasToken()) Run(Register(notification->GetToken()));
    co_await Seconds(kSecondsBetweenPolls);
  }
}

Sequence NotificationManager::Register(std::string token) {
  const auto reply =
      co_await Fetch({.url = Settings::Instance()->GetURL(kRegisterPath), .form = RegistrationForm(token)});
  if (!reply.error.empty()) {
    Log::Warning(reply.error);
    // With `tokenSent` still false, the poll's next round makes a new attempt.
    co_return;
  }
  Log::Info(reply.body);
  tokenSent = true;
}
