/*
 * Runs the node dev server as a child process and talks to it over plain HTTP on the loopback
 * address. Spawn starts it, and WaitUntilUp takes the actual ports from its first line of output,
 * which must happen before a request is sent. Control and Send both go through Converse, which
 * reads until the link closes; they ask in HTTP/1.0, where the server closes it after the answer.
 */
#include "support/dev_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/net/url.h"
#include "support/folders.h"

namespace support {
namespace {

using engine::Json;

// Sends `request` to a port of this computer and reads until the other side closes. It blocks on purpose: the game,
// whose I/O runs with its frames, stands still meanwhile.
std::string Converse(int port, const std::string& request) {
  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const int link = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::string reply;
  if (link < 0) return reply;
  // MSG_NOSIGNAL makes a write to a closed link fail instead of raising SIGPIPE, which would end
  // the test process. A failed connect or send leaves the reply empty, which Control turns into a
  // throw and Send into an error.
  if (connect(link, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      send(link, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
    char piece[4096];
    for (ssize_t size; (size = TEMP_FAILURE_RETRY(read(link, piece, sizeof piece))) > 0;) reply.append(piece, size);
  }
  close(link);
  return reply;
}

}  // namespace

// The ports are 0 on the first start and afterwards hold the numbers the server reported, so a
// restart asks for the same ones. If a process is still there, emplace ends it and waits for it
// before starting the next.
void DevServer::Spawn() {
  // The tests play the rich player, who owns most of the goods; the switch "richAccounts" turns newcomers back on.
  process_.emplace(std::vector<std::string>{"node", SourceFolder() / "devserver/main.js", "--exit-with-stdin",
                                            "--rich-accounts", "--content", ContentFolder(),
                                            fmt::format("--port={}", port_), fmt::format("--game-port={}", gamePort_),
                                            fmt::format("--chat-port={}", chatPort_)});
  // Makes WaitUntilUp read the line of the new process instead of returning at once.
  listening_ = false;
}

void DevServer::WaitUntilUp() {
  // The line with the ports has been consumed by then, so a further call must not wait for
  // another.
  if (listening_) return;
  const auto line = process_->ReadLine();
  if (!line) throw std::runtime_error("The dev server did not start");
  const Json ports = Json::parse(*line);
  port_ = ports.at("port");
  gamePort_ = ports.at("gamePort");
  chatPort_ = ports.at("chatPort");
  listening_ = true;
}

std::string DevServer::Host() const { return fmt::format("127.0.0.1:{}", port_); }

Json DevServer::Get(std::string_view route) const { return Control("GET", route, ""); }

Json DevServer::Post(std::string_view route, const Json& body) const {
  // A null Json would be sent as the text null, so an empty object takes its place.
  return Control("POST", route, body.is_null() ? "{}" : body.dump());
}

Json DevServer::Control(std::string_view method, std::string_view route, const std::string& body) const {
  const std::string reply = Converse(
      port_,
      fmt::format(
          "{} /control/{} HTTP/1.0\r\nHost: {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
          method, engine::EncodeAddress(route), Host(), body.size(), body));
  // Lets through the statuses 200 to 299. The empty reply of a failed connection is refused here
  // too.
  if (!reply.starts_with("HTTP/1.1 2")) throw std::runtime_error(fmt::format("/control/{} failed: {}", route, reply));
  const std::string text = reply.substr(reply.find("\r\n\r\n") + 4);
  // An answer without a body becomes a null Json, as parsing an empty text would throw.
  return text.empty() ? Json() : Json::parse(text);
}

platform::HttpResponse DevServer::Send(const platform::HttpRequest& request) const {
  const auto url = engine::Url::Parse(request.url);
  if (!url) return {.error = "No address: " + request.url};
  // The host of the address is dropped and the path and query are kept, so a request addressed
  // elsewhere still arrives at this server.
  const std::string target = url->query.empty() ? url->path : url->path + "?" + url->query;
  const std::string body = request.form ? engine::EncodeForm(*request.form) : "";
  std::string head = fmt::format("{} {} HTTP/1.0\r\nHost: {}\r\n", request.form ? "POST" : "GET", target, Host());
  for (const auto& [name, value] : request.headers) head += fmt::format("{}: {}\r\n", name, value);
  if (request.form) {
    head += fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n", body.size());
  }
  const std::string reply = Converse(port_, head + "\r\n" + body);
  const auto split = reply.find("\r\n\r\n");
  if (!reply.starts_with("HTTP/1.") || split == std::string::npos) return {.error = "No answer from the dev server"};
  // In "HTTP/1.1 404 Not Found" the first space is at 8, so atoi starts at 9 and stops after 404.
  const int status = std::atoi(reply.c_str() + reply.find(' ') + 1);
  platform::HttpResponse response{.status = status, .body = reply.substr(split + 4)};
  // A status of 400 or more sets an error but keeps the status and body, whereas a lost connection
  // gives an error alone.
  if (status >= 400) response.error = fmt::format("HTTP {}", status);
  return response;
}

}  // namespace support
