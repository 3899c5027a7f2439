#include "engine/net/socket_io_client.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/error.h"
#include "platform/device.h"
#include "platform/web_socket.h"

// A frame is an engine.io type digit and its body. The body of a message is a socket.io packet: a type digit,
// "/namespace," unless it is the default one, an acknowledgement number if one is wanted, and JSON.
//
// Generation 2 lets the client in unasked, with a bare "40", and expects it to ping. Later ones wait for the client's
// "40", answer it with a session id, and ping by themselves.
namespace engine {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

enum class Frame : char { Open = '0', Close = '1', Ping = '2', Message = '4' };
enum class Packet : char { Connect = '0', Disconnect = '1', Event = '2', Error = '4' };

constexpr const char* kPing = "2";
constexpr const char* kPong = "3";
constexpr const char* kKnock = "40";
constexpr const char* kLeave = "41";
constexpr const char* kEvent = "42";

constexpr milliseconds kAttemptTimeout = 20s;
constexpr milliseconds kDefaultPingInterval = 25s;
constexpr milliseconds kDefaultPingTimeout = 60s;
constexpr milliseconds kLongestPeriod = 24h * 7;
// How long a server that does not show its generation gets to let the client in unasked.
constexpr milliseconds kKnockDelay = 2s;
// Copying and printing JSON recurse, so depth is not left to the peer.
constexpr int kMaxDepth = 64;

// A discarded value when the text is no JSON, or too deep.
Json ParseJson(std::string_view text) {
  bool tooDeep = false;
  const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  Json value = Json::parse(text, keep, false);
  if (tooDeep) return Json(Json::value_t::discarded);
  return value;
}

std::string Dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

milliseconds Period(const Json& handshake, const char* key, milliseconds fallback) {
  const auto found = handshake.find(key);
  if (found == handshake.end() || !found->is_number()) return fallback;
  return milliseconds(static_cast<std::int64_t>(std::clamp<double>(found->get<double>(), 1, kLongestPeriod.count())));
}

}  // namespace

struct SocketIoClient::Arrival {
  std::string name;
  Json data;
};

std::string SocketEvent::Text() const { return data.is_null() ? name : name + " " + Dump(data); }

SocketIoClient::SocketIoClient(platform::WebSockets& sockets, const platform::Device& device)
    : sockets_(sockets), device_(device) {}

SocketIoClient::~SocketIoClient() { Close(); }

void SocketIoClient::Connect(std::string address) {
  Close();
  address_ = std::move(address);
  session_ = std::make_shared<char>();
  Dial();
}

void SocketIoClient::Close() {
  if (IsOpen()) socket_->Send(kLeave);
  state_ = State::Closed;
  socket_.reset();
  session_.reset();
}

void SocketIoClient::Poll() {
  if (socket_) {
    for (const platform::WebSocketEvent& event : socket_->TakeEvents()) {
      if (socket_) Receive(event);
    }
  }
  KeepTime();
  Deliver();
}

void SocketIoClient::On(const std::string& name, Handler handler) { handlers_[name].push_back(std::move(handler)); }

bool SocketIoClient::Emit(std::string_view name, const Json& data) {
  if (!IsOpen()) return false;
  socket_->Send(kEvent + Dump(Json::array({name, data})));
  return true;
}

void SocketIoClient::Dial() {
  state_ = State::Connecting;
  socket_ = sockets_.Open(address_);
  deadline_ = device_.Now() + kAttemptTimeout;
  pingInterval_ = kDefaultPingInterval;
  pingTimeout_ = kDefaultPingTimeout;
  knockAt_.reset();
  pingAt_.reset();
}

void SocketIoClient::Lose(std::string_view reason) {
  if (!IsOpen()) Raise("error", reason);
  Raise("close", nullptr);
  state_ = State::Waiting;
  socket_.reset();
  deadline_ = device_.Now() + reconnectDelay;
}

void SocketIoClient::KeepTime() {
  if (state_ == State::Closed) return;
  const Time now = device_.Now();
  if (now >= deadline_) {
    state_ == State::Waiting ? Dial() : Lose("The server does not answer");
  } else if (state_ == State::Connecting && knockAt_ && now >= *knockAt_) {
    knockAt_.reset();
    socket_->Send(kKnock);
  } else if (IsOpen() && pingAt_ && now >= *pingAt_) {
    pingAt_ = now + pingInterval_;
    socket_->Send(kPing);
  }
}

void SocketIoClient::Receive(const platform::WebSocketEvent& event) {
  using Kind = platform::WebSocketEvent::Kind;
  if (event.kind == Kind::Closed) return Lose(event.text);
  if (event.kind != Kind::Message || event.text.empty()) return;
  receivedBytes_ += std::ssize(event.text);
  ReadFrame(event.text);
  if (IsOpen()) deadline_ = device_.Now() + pingInterval_ + pingTimeout_;
}

void SocketIoClient::ReadFrame(std::string_view frame) {
  const std::string_view body = frame.substr(1);
  switch (static_cast<Frame>(frame.front())) {
    case Frame::Open: return ReadHandshake(body);
    case Frame::Close: return Lose("The server closed the connection");
    case Frame::Ping: return socket_->Send(kPong + std::string(body));
    case Frame::Message: return ReadPacket(body);
    default: return;  // A pong only shows that the server lives.
  }
}

void SocketIoClient::ReadHandshake(std::string_view text) {
  const Json handshake = ParseJson(text);
  if (!handshake.is_object()) return Lose("The server's handshake cannot be read");
  pingInterval_ = Period(handshake, "pingInterval", kDefaultPingInterval);
  pingTimeout_ = Period(handshake, "pingTimeout", kDefaultPingTimeout);
  knockAt_ = device_.Now() + (handshake.contains("maxPayload") ? 0ms : kKnockDelay);
}

void SocketIoClient::ReadPacket(std::string_view packet) {
  if (packet.empty()) return;
  std::string_view body = packet.substr(1);
  if (body.starts_with('/')) return;
  body.remove_prefix(std::min(body.find_first_not_of("0123456789"), body.size()));

  switch (static_cast<Packet>(packet.front())) {
    case Packet::Connect:
      if (IsOpen()) return;
      state_ = State::Open;
      if (body.empty()) pingAt_ = device_.Now() + pingInterval_;
      return Raise("open", nullptr);
    case Packet::Disconnect: return Lose("The server ended the session");
    case Packet::Error: return IsOpen() ? Raise("error", body) : Lose(body);
    case Packet::Event: {
      Json event = ParseJson(body);
      if (!event.is_array() || event.empty() || !event[0].is_string()) return Raise("error", "An event cannot be read");
      return Raise(event[0].get<std::string>(), event.size() > 1 ? std::move(event[1]) : Json());
    }
    default: return;  // The game uses neither acknowledgements nor binary data.
  }
}

void SocketIoClient::Raise(std::string name, Json data) { arrivals_.push_back({std::move(name), std::move(data)}); }

void SocketIoClient::Deliver() {
  const std::weak_ptr<void> session = session_;
  for (const Arrival& arrival : std::exchange(arrivals_, {})) {
    const auto found = handlers_.find(arrival.name);
    if (found == handlers_.end()) continue;
    // A copy, because a handler may add others or destroy the client.
    for (const Handler& handler : std::vector(found->second)) {
      Contained([&] { handler({arrival.name, arrival.data}); });
      if (session.expired()) return;
    }
  }
}

}  // namespace engine
