#pragma once

#include <memory>

#include "engine/runtime.h"
#include "engine/sequence/sequence.h"
#include "platform/http.h"

namespace engine {

// An HTTP request to be awaited: `auto response = co_await Fetch({.url = url});`. It ends with its sequence.
class [[nodiscard]] Fetch : public Wait {
 public:
  explicit Fetch(platform::HttpRequest request) : Fetch(Platform().http.Send(std::move(request))) {}

  platform::HttpResponse await_resume() const { return transfer_->Response(); }

 private:
  explicit Fetch(std::unique_ptr<platform::HttpTransfer> transfer)
      : Wait([sent = transfer.get()] { return sent->IsDone(); }), transfer_(std::move(transfer)) {}

  std::unique_ptr<platform::HttpTransfer> transfer_;
};

}  // namespace engine
