#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/core/singleton_component.h"

// Where a device token for push notifications comes from.
class INotification {
 public:
  virtual ~INotification() = default;

  virtual bool HasToken() const = 0;
  virtual std::string GetToken() const = 0;
  virtual void CheckRemoteNotifications() = 0;
};

// Android's source. Nothing on the device supplies its token: the push service is the road in use.
class AndroidNotification final : public INotification {
 public:
  // The empty text is a token too.
  static std::optional<std::string>& DeviceToken();

  bool HasToken() const override { return DeviceToken().has_value(); }
  std::string GetToken() const override { return DeviceToken().value_or(""); }
  void CheckRemoteNotifications() override {}
};

// Waits for a device token and registers it with the game server.
class NotificationManager : public Norvet::Common::SingletonComponent<NotificationManager> {
 public:
  std::unique_ptr<INotification> notification = std::make_unique<AndroidNotification>();
  bool tokenSent = false;

  // Starts a poll, beside any that runs.
  void RegisterToken();
  // Stops the newest.
  void StopTokenCheck() const { tokenCheckTmp_.Stop(); }
  // Whether the token was sent; `text` becomes the token, or "token wait".
  bool debugGetToken(std::string& text) const;

 private:
  Sequence PollForToken();
  Sequence Register(std::string token);

  RunningSequence tokenCheckTmp_;
};
