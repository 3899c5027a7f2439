#pragma once

#include <optional>
#include <string>

#include "foundation/core/singleton_component.h"

// Starts the push service and keeps this device's id there, for the login query. One lasts the whole run.
class PushServiceManager : public Norvet::Common::SingletonComponent<PushServiceManager> {
 public:
  // The service is asked only while the id is the empty text. If it has none, none it stays until UserIdGetter.
  static std::optional<std::string> GetPushIdentifier();

  bool isTest = false;

  // The service's two callbacks.
  static void UserIdGetter(const std::string& playerId, const std::string& pushToken);
  static void HandleNotification() {}

 private:
  void OnWake() override { RegisterForTheRun(); }
  void OnStart() override;
  void OnUpdate() override;
};

// Marks the place of push notifications in the shell's start-up log.
class PushNotification : public Component {
  void OnStart() override;
};
