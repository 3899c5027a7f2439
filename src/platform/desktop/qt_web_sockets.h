#pragma once

#include "platform/web_socket.h"

namespace platform {

// WebSockets through Qt. They advance while Qt's events are processed.
class QtWebSockets final : public WebSockets {
 public:
  std::unique_ptr<WebSocket> Open(const std::string& url) override;
};

}  // namespace platform
