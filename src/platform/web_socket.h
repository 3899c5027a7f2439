#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct WebSocketEvent {
  enum class Kind { Opened, Message, Closed } kind;
  std::string text;  // The message, or why the socket closed.
};

// One connection, to be polled. A failed attempt reports Closed. Dropping it closes it.
class WebSocket {
 public:
  virtual ~WebSocket() = default;

  virtual void Send(const std::string& text) = 0;
  virtual std::vector<WebSocketEvent> TakeEvents() = 0;
};

// Opens WebSockets.
class WebSockets {
 public:
  virtual ~WebSockets() = default;
  virtual std::unique_ptr<WebSocket> Open(const std::string& url) = 0;
};

}  // namespace platform
