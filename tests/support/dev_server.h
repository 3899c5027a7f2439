#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "platform/http.h"
#include "support/child_process.h"

namespace support {

// The dev server on free ports, with the built content. See docs/devserver.md.
class DevServer {
 public:
  DevServer() { Start(); }
  // Starting, without waiting for it to listen: `WaitUntilUp` does, for a server made ahead of its use.
  struct Unwaited {};
  explicit DevServer(Unwaited) { Spawn(); }

  // It comes back on the same ports, with its state forgotten.
  void Stop() { process_.reset(); }
  void Start() {
    Spawn();
    WaitUntilUp();
  }
  void WaitUntilUp();

  // "127.0.0.1:PORT", and the address of a path there.
  std::string Host() const;
  std::string Url(std::string_view path) const { return "http://" + Host() + std::string(path); }
  int GamePort() const { return gamePort_; }
  int ChatPort() const { return chatPort_; }

  // A control route, such as "requests?path=/api/top" or "faults". They wait for the answer, and throw on a refusal.
  engine::Json Get(std::string_view route) const;
  engine::Json Post(std::string_view route, const engine::Json& body) const;
  // A request of the game, sent to the same path here, and its answer. It waits for it.
  platform::HttpResponse Send(const platform::HttpRequest& request) const;

 private:
  void Spawn();
  engine::Json Control(std::string_view method, std::string_view route, const std::string& body) const;

  std::optional<ChildProcess> process_;
  int port_ = 0;
  int gamePort_ = 0;
  int chatPort_ = 0;
  bool listening_ = false;
};

}  // namespace support
