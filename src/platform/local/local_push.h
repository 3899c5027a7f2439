#pragma once

#include <filesystem>
#include <map>

#include "platform/push.h"

namespace platform {

// Stands in for a push service: it hands out an id that lasts, and no notification ever arrives.
class LocalPush final : public Push {
 public:
  explicit LocalPush(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

  void Start(const std::string& appId, const std::string& senderNumber) override;
  void SendTag(const std::string& key, const std::string& value) override { tags_[key] = value; }
  void ShowInForeground(bool) override {}
  std::optional<std::string> PlayerId() const override { return playerId_; }
  std::vector<PushEvent> TakeEvents() override;

  const std::map<std::string, std::string>& Tags() const { return tags_; }

 private:
  std::filesystem::path dataFolder_;
  std::optional<std::string> playerId_;
  std::map<std::string, std::string> tags_;
  std::vector<PushEvent> events_;
};

}  // namespace platform
