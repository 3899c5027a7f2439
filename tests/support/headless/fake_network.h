#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "platform/http.h"
#include "platform/web_socket.h"

namespace support {

// A request that the game sent, and what became of it.
struct Exchange {
  platform::HttpRequest request;
  std::string path;
  std::optional<platform::HttpResponse> response;  // Reaches the game with the next frame.
  float progress = 0;
  bool delivered = false;
  bool abandoned = false;

  // Of the form, else of the query. They throw when there is none of that name.
  std::string Field(std::string_view name) const;
  std::string Header(std::string_view name) const;

  void Reply(std::string body) { response = {.status = 200, .body = std::move(body)}; }
  // Status 0 is a failure of the network.
  void Fail(int status = 0);
};

// The game's servers as a test scripts them. A path may end in "*". The newest rule for a path holds, and a request
// without one waits until the test replies to it.
class FakeHttp final : public platform::Http {
 public:
  using Rule = std::function<void(Exchange&)>;

  std::unique_ptr<platform::HttpTransfer> Send(platform::HttpRequest request) override;

  // Rules also apply to the requests that are already waiting.
  void On(std::string path, Rule rule);
  void Answer(std::string path, std::string body);
  void Fail(std::string path, int status = 0);
  void Hold(std::string path);
  // Answers any address that ends in the name of a file in `folder`.
  void ServeFiles(std::string path, std::filesystem::path folder);

  // Oldest first.
  std::vector<Exchange*> Requests(std::string_view path = "*") const;
  int Count(std::string_view path = "*") const { return static_cast<int>(Requests(path).size()); }
  // The newest request, and the oldest that waits for a reply. They throw when there is none.
  Exchange& Last(std::string_view path = "*") const;
  Exchange& Waiting(std::string_view path = "*") const;

  // The frame's step: hands over the replies.
  void Deliver();

 private:
  std::vector<std::pair<std::string, Rule>> rules_;
  std::vector<std::shared_ptr<Exchange>> exchanges_;
};

// The server's end of a WebSocket.
struct SocketPeer {
  std::string url;
  std::vector<std::string> received;  // The frames that the game sent.
  std::vector<platform::WebSocketEvent> outbox;
  bool dropped = false;  // By the game.

  void Send(std::string frame);
  void Close(std::string reason = "Connection lost");

  // As a socket.io server: lets the client in, and emits an event with JSON text.
  void Accept();
  void Emit(std::string_view event, std::string_view json = "{}");
  // The names of the events that the game emitted, and the data of those of one name.
  std::vector<std::string> EventNames() const;
  std::vector<engine::Json> Events(std::string_view event) const;
};

// WebSockets that stay unanswered until the test speaks for the server.
class FakeWebSockets final : public platform::WebSockets {
 public:
  std::unique_ptr<platform::WebSocket> Open(const std::string& url) override;

  // The newest connection whose address holds `piece`, such as ":3000". Throws when there is none.
  SocketPeer& Peer(std::string_view piece = "") const;

  std::vector<std::shared_ptr<SocketPeer>> peers;  // Oldest first.
};

}  // namespace support
