/*
 * Plays the servers' side of HTTP and WebSocket traffic in memory. FakeHttp records a request as
 * an Exchange, lets the newest matching rule answer it, and hands the game a transfer that shares
 * the Exchange. A reply stays hidden from the game until Deliver marks it delivered. A WebSocket
 * works likewise through a shared SocketPeer: what the game sends gathers in `received`, and what
 * the test sends waits in `outbox` until the game takes it. Since both sides share ownership, a
 * test can still look at a request or a peer after the game has dropped its end.
 */
#include "support/headless/fake_network.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/net/url.h"
#include "engine/text/strings.h"
#include "platform/files.h"

namespace support {
namespace {

using Kind = platform::WebSocketEvent::Kind;

bool Matches(std::string_view pattern, std::string_view path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

bool IsWaiting(const Exchange& exchange) { return !exchange.response && !exchange.abandoned; }

std::string ValueOf(const platform::Fields& fields, std::string_view name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  throw std::out_of_range(fmt::format("The request has no \"{}\"", name));
}

// In socket.io, "42" marks an event. The frame 42["move",{"x":1}] gives the array
// ["move",{"x":1}], with the name at 0 and the data at 1; other frames are passed over.
std::vector<engine::Json> EmittedEvents(const std::vector<std::string>& frames) {
  std::vector<engine::Json> events;
  for (const std::string& frame : frames) {
    if (frame.starts_with("42")) events.push_back(engine::Json::parse(frame.substr(2)));
  }
  return events;
}

class FakeTransfer final : public platform::HttpTransfer {
 public:
  explicit FakeTransfer(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
  // A transfer dropped before its delivery counts as given up: it is no longer waiting, and
  // Deliver passes it by. One dropped afterwards stays delivered.
  ~FakeTransfer() override { exchange_->abandoned = !exchange_->delivered; }

  bool IsDone() const override { return exchange_->delivered; }
  // A finished transfer without an error is complete, whatever `progress` says. Until then, or
  // after a failure, the game sees the value that the test has set.
  float Progress() const override { return IsDone() && Response().error.empty() ? 1 : exchange_->progress; }
  const platform::HttpResponse& Response() const override {
    static const platform::HttpResponse kNone;
    return IsDone() ? exchange_->response.value() : kNone;
  }

 private:
  std::shared_ptr<Exchange> exchange_;
};

class FakeWebSocket final : public platform::WebSocket {
 public:
  explicit FakeWebSocket(std::shared_ptr<SocketPeer> peer) : peer_(std::move(peer)) {}
  ~FakeWebSocket() override { peer_->dropped = true; }

  void Send(const std::string& text) override { peer_->received.push_back(text); }
  std::vector<platform::WebSocketEvent> TakeEvents() override { return std::exchange(peer_->outbox, {}); }

 private:
  std::shared_ptr<SocketPeer> peer_;
};

}  // namespace

std::string Exchange::Field(std::string_view name) const {
  return ValueOf(request.form ? *request.form : engine::DecodeForm(engine::Url::Parse(request.url).value().query),
                 name);
}

std::string Exchange::Header(std::string_view name) const { return ValueOf(request.headers, name); }

void Exchange::Fail(int status) {
  response = {.status = status, .error = status == 0 ? "Connection refused" : fmt::format("{} Error", status)};
}

std::unique_ptr<platform::HttpTransfer> FakeHttp::Send(platform::HttpRequest request) {
  const auto url = engine::Url::Parse(request.url);
  // The address has been parsed above, because the request is moved away here.
  const auto exchange =
      std::make_shared<Exchange>(Exchange{.request = std::move(request), .path = url ? url->path : ""});
  // Recorded before the rule runs, so a rule can already find its own request through Last or
  // Requests.
  exchanges_.push_back(exchange);
  const auto newest = std::find_if(rules_.rbegin(), rules_.rend(),
                                   [&](const auto& rule) { return Matches(rule.first, exchange->path); });
  // Addresses that do not parse or are not HTTP fail as a network would, even where a rule matches
  // their path.
  if (!url || (url->scheme != "http" && url->scheme != "https")) {
    exchange->Fail();
  } else if (newest != rules_.rend()) {
    Rule(newest->second)(*exchange);  // A copy, because a rule may add others.
  }
  return std::make_unique<FakeTransfer>(exchange);
}

// The rule goes to the end of the list, and Send searches from that end, so it overrides older
// ones without removing them. Requests that were answered or abandoned before are left alone.
void FakeHttp::On(std::string path, Rule rule) {
  rules_.emplace_back(path, rule);
  for (Exchange* exchange : Requests(path)) {
    if (IsWaiting(*exchange)) rule(*exchange);
  }
}

void FakeHttp::Answer(std::string path, std::string body) {
  On(std::move(path), [body = std::move(body)](Exchange& exchange) { exchange.Reply(body); });
}

void FakeHttp::Fail(std::string path, int status) {
  On(std::move(path), [status](Exchange& exchange) { exchange.Fail(status); });
}

void FakeHttp::Hold(std::string path) {
  // An empty rule hides the older ones for this path, so new requests wait for the test.
  On(std::move(path), [](Exchange&) {});
}

void FakeHttp::ServeFiles(std::string path, std::filesystem::path folder) {
  On(std::move(path), [folder = std::move(folder)](Exchange& exchange) {
    // Only the last part of the path counts: "/bundles/a/b.json" is read as "b.json" directly in
    // the folder.
    const auto bytes = platform::ReadFile(folder / std::filesystem::path(exchange.path).filename());
    bytes ? exchange.Reply(*bytes) : exchange.Fail(404);
  });
}

// The pointers stay good for as long as this object lives, because exchanges are never removed.
std::vector<Exchange*> FakeHttp::Requests(std::string_view path) const {
  std::vector<Exchange*> found;
  for (const auto& exchange : exchanges_) {
    if (Matches(path, exchange->path)) found.push_back(exchange.get());
  }
  return found;
}

Exchange& FakeHttp::Last(std::string_view path) const {
  const auto found = Requests(path);
  if (found.empty()) throw std::out_of_range(fmt::format("No request went to {}", path));
  return *found.back();
}

Exchange& FakeHttp::Waiting(std::string_view path) const {
  for (Exchange* exchange : Requests(path)) {
    if (IsWaiting(*exchange)) return *exchange;
  }
  throw std::out_of_range(fmt::format("No request to {} is waiting", path));
}

void FakeHttp::Deliver() {
  for (const auto& exchange : exchanges_) exchange->delivered = exchange->response && !exchange->abandoned;
}

void SocketPeer::Send(std::string frame) { outbox.push_back({Kind::Message, std::move(frame)}); }
void SocketPeer::Close(std::string reason) { outbox.push_back({Kind::Closed, std::move(reason)}); }

// The order is that of a socket.io handshake: the socket opens, then "0" opens the session and
// "40" confirms the connection to the default namespace.
void SocketPeer::Accept() {
  outbox.push_back({Kind::Opened});
  // A day between pings, so that no test needs to send one.
  Send(R"(0{"sid":"a","pingInterval":86400000,"pingTimeout":20000,"maxPayload":1000000})");
  Send(R"(40{"sid":"b"})");
}

void SocketPeer::Emit(std::string_view event, std::string_view json) {
  // `json` goes in as it stands, so it must be valid JSON text; `event` is not escaped either.
  Send(fmt::format(R"(42["{}",{}])", event, json));
}

std::vector<std::string> SocketPeer::EventNames() const {
  std::vector<std::string> names;
  for (const engine::Json& emitted : EmittedEvents(received)) names.push_back(emitted.at(0));
  return names;
}

std::vector<engine::Json> SocketPeer::Events(std::string_view event) const {
  std::vector<engine::Json> data;
  for (const engine::Json& emitted : EmittedEvents(received)) {
    // Throws when an event of this name was emitted without data.
    if (emitted.at(0).get<std::string>() == event) data.push_back(emitted.at(1));
  }
  return data;
}

std::unique_ptr<platform::WebSocket> FakeWebSockets::Open(const std::string& url) {
  // `peers` keeps one owner and the socket the other, so `received` and `dropped` can be read
  // after the game has closed its end.
  return std::make_unique<FakeWebSocket>(peers.emplace_back(std::make_shared<SocketPeer>(SocketPeer{.url = url})));
}

SocketPeer& FakeWebSockets::Peer(std::string_view piece) const {
  const auto newest = std::find_if(peers.rbegin(), peers.rend(),
                                   [piece](const auto& peer) { return engine::Contains(peer->url, piece); });
  if (newest == peers.rend()) throw std::out_of_range(fmt::format("No socket was opened to \"{}\"", piece));
  return **newest;
}

}  // namespace support
