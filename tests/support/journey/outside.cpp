/*
 * Wraps the HTTP and socket services so that a test can ask whether the game still waits for the
 * server. Send and Open return wrappers that forward to the real object and stay in a set of the
 * Traffic for as long as they live. IsAwaitingReply reads those sets, so dropping a transfer or a
 * socket ends the wait for it. The Traffic must outlive what it hands out, since the wrappers'
 * destructors write to its sets.
 */
#include "support/journey/outside.h"

#include <algorithm>

namespace journey {
namespace {

using Clock = std::chrono::steady_clock;

// Not everything said on a socket is answered, so an answer is awaited only this long.
constexpr std::chrono::milliseconds kSocketAnswersWithin{500};

}  // namespace

class Traffic::Transfer final : public platform::HttpTransfer {
 public:
  Transfer(Traffic& traffic, std::unique_ptr<HttpTransfer> real) : traffic_(traffic), real_(std::move(real)) {
    traffic_.transfers_.insert(this);
  }
  ~Transfer() override { traffic_.transfers_.erase(this); }

  bool IsDone() const override { return real_->IsDone(); }
  float Progress() const override { return real_->Progress(); }
  const platform::HttpResponse& Response() const override { return real_->Response(); }

 private:
  Traffic& traffic_;
  std::unique_ptr<HttpTransfer> real_;
};

class Traffic::Connection final : public platform::WebSocket {
 public:
  Connection(Traffic& traffic, std::unique_ptr<WebSocket> real) : traffic_(traffic), real_(std::move(real)) {
    traffic_.connections_.insert(this);
  }
  ~Connection() override { traffic_.connections_.erase(this); }

  void Send(const std::string& text) override {
    // A new message restarts the wait: sends at 0 and 300 ms keep the socket waiting until 800 ms,
    // unless events are taken sooner.
    answerDueBy_ = Clock::now() + kSocketAnswersWithin;
    real_->Send(text);
  }

  std::vector<platform::WebSocketEvent> TakeEvents() override {
    auto events = real_->TakeEvents();
    // Whatever arrives counts as the answer. The zero time point is already past, so the wait ends
    // at once.
    if (!events.empty()) answerDueBy_ = {};
    return events;
  }

  bool IsAwaitingAnswer() const { return Clock::now() < answerDueBy_; }

 private:
  Traffic& traffic_;
  std::unique_ptr<WebSocket> real_;
  Clock::time_point answerDueBy_ = Clock::time_point::max();  // Opening is always answered.
};

std::unique_ptr<platform::HttpTransfer> Traffic::Send(platform::HttpRequest request) {
  return std::make_unique<Transfer>(*this, http_.Send(std::move(request)));
}

std::unique_ptr<platform::WebSocket> Traffic::Open(const std::string& url) {
  return std::make_unique<Connection>(*this, sockets_.Open(url));
}

bool Traffic::IsAwaitingReply(bool countingSockets) const {
  // With no transfers all_of holds, so an idle game awaits nothing.
  return !std::ranges::all_of(transfers_, &Transfer::IsDone) ||
         (countingSockets && std::ranges::any_of(connections_, &Connection::IsAwaitingAnswer));
}

}  // namespace journey
