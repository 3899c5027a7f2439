#pragma once

#include <chrono>
#include <memory>

#include "platform/http.h"

class QNetworkAccessManager;

namespace platform {

// HTTP through Qt. Transfers advance while Qt's events are processed. A request without a user agent goes bare
// (SendBare), since Qt's client would give it one.
class QtHttp final : public Http {
 public:
  // A server drops a connection that has been idle for a while, commonly after five seconds. A request sent on it just
  // as it goes is lost, and a POST is never sent again (see OneTimeBody), so the client lets idle connections go first.
  static constexpr std::chrono::seconds kIdleConnectionsKept{2};

  explicit QtHttp(std::chrono::seconds idleConnectionsKept = kIdleConnectionsKept);

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;

 private:
  std::shared_ptr<QNetworkAccessManager> manager_;  // Shared with the transfers, whose replies it owns.
  std::chrono::seconds idleConnectionsKept_;
};

}  // namespace platform
