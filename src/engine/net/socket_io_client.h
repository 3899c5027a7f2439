#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

namespace platform {
class Device;
class WebSocket;
class WebSockets;
struct WebSocketEvent;
}  // namespace platform

namespace engine {

// An event as its handlers see it. A handler that needs the data later copies it.
struct SocketEvent {
  std::string name;
  const Json& data;  // Null when there is none.

  // The name and the data, for the log.
  std::string Text() const;
};

// A socket.io client on the default namespace, for servers of generation 2 and of 3 and later. It keeps the connection
// alive and reconnects by itself. Besides the server's events it raises:
//   "open"   when the server has let it in, also after reconnecting;
//   "error"  with a text, for a failed attempt, a refusal or a frame that cannot be read;
//   "close"  when the connection is lost or an attempt has failed.
// Handlers run only inside Poll, in order of arrival. They may emit, close the client or destroy it.
class SocketIoClient {
 public:
  using Handler = std::function<void(const SocketEvent&)>;

  // Time is the device's, since the server's patience does not follow the game's clock.
  SocketIoClient(platform::WebSockets& sockets, const platform::Device& device);
  ~SocketIoClient();
  SocketIoClient(const SocketIoClient&) = delete;
  SocketIoClient& operator=(const SocketIoClient&) = delete;

  // `address` reads "ws://host:port/socket.io/?EIO=4&transport=websocket". Any earlier connection is closed.
  void Connect(std::string address);
  // Raises nothing, delivers nothing more and does not reconnect.
  void Close();
  // To be called every frame.
  void Poll();

  // A name may have several handlers. An exception ends only the handler that threw it, and is logged.
  void On(const std::string& name, Handler handler);
  // False, and nothing is sent, unless the client is open.
  bool Emit(std::string_view name, const Json& data);

  bool IsOpen() const { return state_ == State::Open; }
  const std::string& Address() const { return address_; }
  // The length of all frames received so far.
  std::int64_t ReceivedBytes() const { return receivedBytes_; }

  std::chrono::milliseconds reconnectDelay = std::chrono::seconds(5);

 private:
  using Time = std::chrono::system_clock::time_point;
  enum class State { Closed, Waiting, Connecting, Open };
  struct Arrival;

  void Dial();
  void Lose(std::string_view reason);
  void KeepTime();
  void Receive(const platform::WebSocketEvent& event);
  void ReadFrame(std::string_view frame);
  void ReadHandshake(std::string_view text);
  void ReadPacket(std::string_view packet);
  void Raise(std::string name, Json data);
  void Deliver();

  platform::WebSockets& sockets_;
  const platform::Device& device_;
  std::string address_;
  std::map<std::string, std::vector<Handler>> handlers_;
  std::vector<Arrival> arrivals_;
  std::int64_t receivedBytes_ = 0;

  State state_ = State::Closed;
  std::unique_ptr<platform::WebSocket> socket_;
  // Lives from Connect to Close; a delivery watches it to learn that a handler has ended the client.
  std::shared_ptr<void> session_;
  std::chrono::milliseconds pingInterval_{};
  std::chrono::milliseconds pingTimeout_{};
  Time deadline_;  // Of the wait, of the attempt, or of the server's silence.
  std::optional<Time> knockAt_;
  std::optional<Time> pingAt_;
};

}  // namespace engine
