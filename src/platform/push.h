#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct PushEvent {
  enum class Kind { IdsKnown, NotificationOpened } kind;
  std::string playerId;
  std::string pushToken;
};

// The push-notification service, to be polled.
class Push {
 public:
  virtual ~Push() = default;

  virtual void Start(const std::string& appId, const std::string& senderNumber) = 0;
  virtual void SendTag(const std::string& key, const std::string& value) = 0;
  // Whether notifications that arrive while the game is in front are shown as the system's.
  virtual void ShowInForeground(bool show) = 0;
  // Nothing until the service has started.
  virtual std::optional<std::string> PlayerId() const = 0;
  virtual std::vector<PushEvent> TakeEvents() = 0;
};

}  // namespace platform
