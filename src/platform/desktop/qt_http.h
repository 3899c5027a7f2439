#pragma once

#include <memory>

#include "platform/http.h"

class QNetworkAccessManager;

namespace platform {

// HTTP through Qt. Transfers advance while Qt's events are processed.
class QtHttp final : public Http {
 public:
  QtHttp();

  std::unique_ptr<HttpTransfer> Send(HttpRequest request) override;

 private:
  std::shared_ptr<QNetworkAccessManager> manager_;  // Shared with the transfers, whose replies it owns.
};

}  // namespace platform
