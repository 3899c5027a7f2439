/*
 * Starts the push service and keeps the player id that it gives. The id lives in run state, so the
 * static methods share it without an instance. It is filled in two ways: GetPushIdentifier asks
 * the service, and OnUpdate takes the service's events and passes a reported id to UserIdGetter,
 * which overwrites what was there.
 */
#include "shell/push/push_service_manager.h"

#include "engine/runtime.h"
#include "foundation/config/settings.h"
#include "platform/push.h"

namespace {

struct PushIdentifier {
  std::optional<std::string> text = "";
};
RunState<PushIdentifier> identifier;

}  // namespace

std::optional<std::string> PushServiceManager::GetPushIdentifier() {
  // An absent id is not equal to the empty text, so a service that had none is not asked again
  // here.
  if (identifier->text == "") identifier->text = Platform().push.PlayerId();
  return identifier->text;
}

void PushServiceManager::UserIdGetter(const std::string& playerId, const std::string& pushToken) {
  Log::Info("Push player id: {}, token: {}", playerId, pushToken.empty() ? "" : "***");
  identifier->text = playerId;
}

void PushServiceManager::OnStart() {
  const auto settings = Settings::Instance();
  platform::Push& service = Platform().push;
  isTest = !settings->isRelease();
  service.Start(settings->Product().pushAppId, settings->Product().pushSenderNumber);
  // Drops whatever was stored before the start, an absent id included, so the next query asks the
  // service again.
  identifier->text = "";
  service.SendTag("is_test", BoolText(isTest));
  service.ShowInForeground(true);
}

void PushServiceManager::OnUpdate() {
  for (const auto& event : Platform().push.TakeEvents()) {
    switch (event.kind) {
      case platform::PushEvent::Kind::IdsKnown: UserIdGetter(event.playerId, event.pushToken); break;
      case platform::PushEvent::Kind::NotificationOpened: HandleNotification(); break;
    }
  }
}

void PushNotification::OnStart() {
  Log::Info("Intent: Start");
  Log::Info("Intent: Ready");
}
