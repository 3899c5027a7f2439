#pragma once

#include <chrono>
#include <set>

#include "platform/device.h"
#include "platform/http.h"
#include "platform/web_socket.h"

// What stands between a driven game and the world outside its window.
namespace journey {

// Passes requests and sockets on, and knows whether the game is waiting for the server.
class Traffic final : public platform::Http, public platform::WebSockets {
 public:
  Traffic(platform::Http& http, platform::WebSockets& sockets) : http_(http), sockets_(sockets) {}

  std::unique_ptr<platform::HttpTransfer> Send(platform::HttpRequest request) override;
  std::unique_ptr<platform::WebSocket> Open(const std::string& url) override;

  // Without `countingSockets`, only requests count.
  bool IsAwaitingReply(bool countingSockets = true) const;
  bool HasSockets() const { return !connections_.empty(); }

 private:
  class Transfer;
  class Connection;

  platform::Http& http_;
  platform::WebSockets& sockets_;
  std::set<const Transfer*> transfers_;
  std::set<const Connection*> connections_;
};

// The real device, except that links are noted instead of opened and the network can be unplugged.
class TestDevice final : public platform::Device {
 public:
  explicit TestDevice(platform::Device& real) : real_(real) {}

  std::string UniqueId() override { return real_.UniqueId(); }
  std::string Model() const override { return real_.Model(); }
  std::string OperatingSystem() const override { return real_.OperatingSystem(); }
  bool IsNetworkReachable() const override { return !isUnplugged && real_.IsNetworkReachable(); }
  std::chrono::system_clock::time_point Now() const override { return real_.Now(); }
  platform::ProcessUsage Usage() const override { return real_.Usage(); }
  void ReturnFreedMemory() override { real_.ReturnFreedMemory(); }
  std::filesystem::path DataFolder() const override { return real_.DataFolder(); }
  std::filesystem::path BuiltinFolder() const override { return real_.BuiltinFolder(); }
  void OpenInBrowser(const std::string& url) override { openedLinks.push_back(url); }

  bool isUnplugged = false;
  std::vector<std::string> openedLinks;

 private:
  platform::Device& real_;
};

}  // namespace journey
