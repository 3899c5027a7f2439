#pragma once

#include "platform/device.h"

namespace platform {

// This computer, presented as a phone.
class DesktopDevice final : public Device {
 public:
  // `serverHost` is the game server's "HOST[:PORT]". One on this computer is reachable without a network.
  DesktopDevice(std::filesystem::path dataFolder, std::filesystem::path builtinFolder, const std::string& serverHost);

  std::string UniqueId() override;
  std::string Model() const override;
  std::string OperatingSystem() const override;
  bool IsNetworkReachable() const override;
  std::chrono::system_clock::time_point Now() const override;
  ProcessUsage Usage() const override;
  void ReturnFreedMemory() override;
  std::filesystem::path DataFolder() const override { return dataFolder_; }
  std::filesystem::path BuiltinFolder() const override { return builtinFolder_; }
  void OpenInBrowser(const std::string& url) override;

 private:
  std::filesystem::path dataFolder_;
  std::filesystem::path builtinFolder_;
  bool serverIsLocal_;
  // The game asks every frame; the system is asked far less often.
  mutable bool networkUp_ = false;
  mutable std::chrono::steady_clock::time_point nextNetworkLook_;
};

}  // namespace platform
