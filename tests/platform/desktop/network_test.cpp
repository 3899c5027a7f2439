/*
 * Runs the HTTP client, the socket.io client and the device's id against real sockets, files and
 * servers on the loopback address. Nothing in Qt moves by itself here: replies, timers and the
 * servers built on `LoopbackServer` advance only while `TurnUntil` processes events on the test's
 * own thread. A test therefore starts something, turns the loop until a condition holds, and then
 * compares the outcome with what the server recorded.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/net/socket_io_client.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/qt_http.h"
#include "platform/desktop/qt_web_sockets.h"
#include "support/dev_server.h"
#include "support/folders.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Qt's event loop, turned by hand as the game's frame does.
class EventLoopTest : public testing::Test {
 protected:
  // Gives false when the limit passes first. The condition is asked before the clock, so it is
  // tried at least once, and it is asked again on every turn, which lets `Hear` do its polling
  // inside it.
  static bool TurnUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

 private:
  // QCoreApplication keeps a reference to this count, so it must be declared first, to be built
  // before the application and destroyed after it. Standing in the base class, both also outlive
  // the clients that the derived fixtures hold.
  int argumentCount_ = 0;
  QCoreApplication application_{argumentCount_, nullptr};
};

class RealHttp : public EventLoopTest {
 protected:
  HttpResponse Fetch(HttpRequest request) {
    const auto transfer = http.Send(std::move(request));
    // Even a quick reply may not finish the transfer inside `Send`: the end comes only through the
    // event loop.
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_TRUE(TurnUntil([&] { return transfer->IsDone(); }));
    return transfer->Response();
  }

  support::DevServer server;
  QtHttp http;
};

TEST_F(RealHttp, PostsAFormInOrderWithSafeHeaders) {
  server.Post("faults", {{"path", "/api/probe"}, {"mode", "text"}, {"text", "承知"}});
  // The name "z" comes twice with another field between, so the comparison below fails if fields
  // are sorted or merged. The first value holds the characters that form encoding must escape, and
  // "a" must arrive although it is empty.
  const Fields form{{"z", "a b+c&d=刀"}, {"a", ""}, {"z", "2"}};
  const HttpResponse response =
      Fetch({.url = server.Url("/api/probe"), .form = form, .headers = {{"User-Agent", "game\r\nX-Evil: 1"}}});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "承知");

  const Json seen = server.Get("requests?path=/api/probe").at(0);
  EXPECT_EQ(seen["method"], "POST");
  EXPECT_EQ(seen["form"].get<Fields>(), form);
  // The line break is dropped from the value, so the rest stays part of the agent and does not
  // become a header of its own.
  EXPECT_EQ(seen["headers"]["user-agent"], "gameX-Evil: 1");
}

TEST_F(RealHttp, PostsEmptyAndLongFormsOneAfterAnother) {
  server.Post("faults", {{"path", "/api/probe"}, {"mode", "text"}});
  for (const Fields& form : {Fields{}, Fields{{"long", std::string(60'000, 'x')}}, Fields{{"a", "1"}}}) {
    EXPECT_EQ(Fetch({.url = server.Url("/api/probe"), .form = form}).error, "");
    // The last entry is the request just made, since the server's list grows with every round.
    EXPECT_EQ(server.Get("requests?path=/api/probe").back()["form"].get<Fields>(), form);
  }
}

// Through Qt's client, with the game's agent, and bare, without one.
const Fields kWithAndWithoutAgent[] = {{{"User-Agent", "game"}}, {}};

TEST_F(RealHttp, EveryFailureIsAnError) {
  server.Post("faults", {{"path", "/status"}, {"mode", "status"}, {"status", 503}});
  server.Post("faults", {{"path", "/drop"}, {"mode", "drop"}});
  server.Post("faults", {{"path", "/stall"}, {"mode", "stall"}});
  for (const Fields& headers : kWithAndWithoutAgent) {
    // For a failing status the error is the code and the reason from the status line.
    EXPECT_EQ(Fetch({.url = server.Url("/status"), .headers = headers}).error, "503 Service Unavailable");
    EXPECT_THAT(Fetch({.url = server.Url("/drop"), .headers = headers}).error, Not(IsEmpty()));
    EXPECT_EQ(Fetch({.url = server.Url("/stall"), .headers = headers, .timeoutSeconds = 0.2f}).error,
              "Request timeout");
  }

  // The file exists and could be read, so an error with an empty body shows that the scheme itself
  // is refused.
  const HttpResponse file = Fetch({.url = "file://" + (support::SourceFolder() / "package.json").string()});
  EXPECT_THAT(file.error, Not(IsEmpty()));
  EXPECT_THAT(file.body, IsEmpty());

  // From here on nobody listens at the address, which makes connecting itself fail.
  server.Stop();
  EXPECT_THAT(Fetch({.url = server.Url("/status")}).error, Not(IsEmpty()));
}

TEST_F(RealHttp, APostThatLosesItsConnectionIsNotSentAgain) {
  server.Post("faults", {{"path", "/api/buy"}, {"mode", "drop"}});
  std::size_t sent = 0;
  for (const Fields& headers : kWithAndWithoutAgent) {
    EXPECT_THAT(Fetch({.url = server.Url("/api/buy"), .form = Fields{{"id", "1"}}, .headers = headers}).error,
                Not(IsEmpty()));
    // The count must be 1 after the first round and 2 after the second. A silent second attempt
    // would buy twice, and would show here as one request too many.
    EXPECT_EQ(server.Get("requests?path=/api/buy").size(), ++sent);
  }
}

TEST_F(RealHttp, AbandonedRequestsFreeTheirConnections) {
  server.Post("faults", {{"path", "/stall"}, {"mode", "stall"}});
  // Each transfer is destroyed at the end of its round while its reply is still outstanding.
  // Waiting for the server to count the request first makes sure that it was really under way, not
  // merely queued, when it was given up.
  for (std::size_t count = 1; count <= 8; ++count) {
    const auto transfer = http.Send({.url = server.Url("/stall")});
    ASSERT_TRUE(TurnUntil([&] { return server.Get("requests?path=/stall").size() >= count; }));
  }
  EXPECT_EQ(Fetch({.url = server.Url("/static/theme.css")}).status, 200);
}

// A server on a port of the loopback address that hands each new connection to `Serve`.
class LoopbackServer {
 public:
  LoopbackServer() {
    // Without a port given, the system picks a free one, which `Port` then tells.
    listener_.listen(QHostAddress::LocalHost);
    // One signal may stand for several waiting connections, hence the loop until none is left.
    // `Serve` is first called from the event loop, when the derived class is complete.
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = listener_.nextPendingConnection()) Serve(socket);
    });
  }
  virtual ~LoopbackServer() = default;

  quint16 Port() const { return listener_.serverPort(); }

 protected:
  // The socket stays a child of the listener and is deleted with it at the latest, so an
  // implementation need not delete it.
  virtual void Serve(QTcpSocket* socket) = 0;

 private:
  QTcpServer listener_;
};

// A server that answers the first request of each connection and drops the connection at its second, as a server does
// that lets an idle connection go just as a request comes on it.
class OneRequestPerConnection : public LoopbackServer {
 public:
  std::string Url() const { return fmt::format("http://127.0.0.1:{}/api/equip", Port()); }
  int connections = 0;
  int answered = 0;

 private:
  void Serve(QTcpSocket* socket) override {
    ++connections;
    // `served` lives in the lambda, so every connection has its own.
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, served = false]() mutable {
      if (served) return socket->close();
      // Peeking leaves the bytes in place: if the request comes in pieces, the next signal sees it
      // again from its start.
      if (!socket->peek(1 << 16).contains("\r\n\r\na=1")) return;
      socket->readAll();
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok");
      served = true;
      ++answered;
    });
  }
};

// A server that keeps the bytes of each request as they came, and answers each with the reply given for its path, or
// with "ok".
class RawRequests : public LoopbackServer {
 public:
  std::string Url(std::string_view path = "/probe") const { return fmt::format("http://127.0.0.1:{}{}", Port(), path); }
  std::vector<std::string> requests;
  std::map<std::string, std::string> replies;

  // The values of the header lines of that name in the last request, in any case.
  std::vector<std::string> Headers(const char* name) const {
    // No line of that name gives an empty list, while a line without a value gives one empty
    // string. There must have been a request already.
    std::vector<std::string> values;
    const QString head = QString::fromStdString(requests.back()).section("\r\n\r\n", 0, 0);
    for (const QString& line : head.split("\r\n").mid(1)) {
      const QString field = line.section(':', 0, 0);
      if (field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
        // Everything after the first colon is the value, so one that has colons itself stays
        // whole.
        values.push_back(line.section(':', 1).trimmed().toStdString());
      }
    }
    return values;
  }

 private:
  void Serve(QTcpSocket* socket) override {
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      const QByteArray bytes = socket->peek(1 << 16);
      const qsizetype end = bytes.indexOf("\r\n\r\n");
      if (end < 0) return;
      const QByteArray head = bytes.first(end).toLower();
      const qsizetype length = head.indexOf("content-length:");
      // 15 is the length of "content-length:". From "content-length: 3" this takes " 3", trims it
      // and gives 3; without such a line the body counts as empty.
      const int body = length < 0 ? 0 : head.mid(length + 15).split('\r').front().trimmed().toInt();
      // The 4 bytes are the blank line after the head. Until the declared body is there too,
      // nothing is consumed, and the next signal tries again.
      if (bytes.size() < end + 4 + body) return;
      requests.push_back(socket->read(end + 4 + body).toStdString());
      // The second word of the request line: "GET /chunks HTTP/1.1" gives "/chunks". A query
      // belongs to the key, so "/probe?a=1" finds no entry and gets "ok".
      const auto reply = replies.find(bytes.split(' ').value(1).toStdString());
      socket->write(reply == replies.end() ? "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok"
                                           : reply->second.c_str());
      // Closes only after the reply has been written out. This end of the connection is what
      // completes "/close" and what cuts "/cut" short.
      socket->disconnectFromHost();
    });
  }
};

// Exactly the agent that the game gives goes out, and none where it gives none.
TEST_F(EventLoopTest, ARequestCarriesOnlyTheUserAgentThatTheGameGives) {
  RawRequests server;
  QtHttp http;
  // The expected values are lists, to tell an empty header from a missing one: an agent of nothing
  // but a line break still goes out, as one empty value, while no agent means no line at all.
  const struct {
    HttpRequest request;
    std::vector<std::string> agents;
    std::vector<std::string> authorizations;
  } cases[] = {
      {{.url = server.Url(), .form = Fields{{"a", "1"}}, .headers = {{"User-Agent", "game/1 (phone)"}}},
       {"game/1 (phone)"},
       {}},
      {{.url = server.Url(), .headers = {{"user-agent", "game/2"}}}, {"game/2"}, {}},
      {{.url = server.Url(), .headers = {{"User-Agent", "\r\n"}}}, {""}, {}},
      {{.url = server.Url(), .form = Fields{{"a", "1"}}, .headers = {{"Authorization", "Basic eDp5"}}},
       {},
       {"Basic eDp5"}},
      {{.url = server.Url()}, {}, {}},
  };
  for (const auto& [request, agents, authorizations] : cases) {
    const auto transfer = http.Send(request);
    ASSERT_TRUE(TurnUntil([&] { return transfer->IsDone(); }));
    EXPECT_EQ(transfer->Response().body, "ok");
    EXPECT_EQ(server.Headers("User-Agent"), agents) << server.requests.back();
    EXPECT_EQ(server.Headers("Authorization"), authorizations);
  }
  EXPECT_EQ(server.requests.size(), std::size(cases));
}

// Sent without an agent, a request goes on a connection of its own, and its reply may end in any of HTTP's ways.
TEST_F(EventLoopTest, ARequestWithoutAnAgentReadsEveryKindOfReply) {
  RawRequests server;
  // In "/chunks" a chunk of 3 bytes, one character in UTF-8, and one of 1 byte join to "承!", with
  // the extension and the trailer left out. "/continue" sends six bytes but declares three, so
  // only "abc" counts. "/huge" announces far more than the three bytes that follow. In "/unended"
  // a "d" stands where the line break after the 3 bytes "abc" belongs.
  server.replies = {
      {"/chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=1\r\n承\r\n1\r\n!\r\n0\r\nEnd: 1\r\n\r\n"},
      {"/close", "HTTP/1.0 200 OK\r\n\r\nuntil the end"},
      {"/continue", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef"},
      {"/nothing", "HTTP/1.1 204 No Content\r\n\r\n"},
      {"/missing", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone"},
      {"/moved", "HTTP/1.1 302 Found\r\nLocation: /probe?a=1\r\nContent-Length: 0\r\n\r\n"},
      {"/cut", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc"},
      {"/junk", "SSH-2.0\r\n\r\n"},
      {"/length", "HTTP/1.1 200 OK\r\nContent-Length: many\r\n\r\nabc"},
      {"/huge", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7ffffffffffffff0\r\nabc"},
      {"/unended", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcd\r\n0\r\n\r\n"},
  };
  // A status that was read is kept even if the body then fails, and the partial body is dropped; 0
  // means that no status line could be read. A 404 is an error too, but its body is kept.
  const struct {
    std::string path;
    HttpResponse response;
  } cases[] = {
      {"/chunks", {200, "承!", ""}},
      {"/close", {200, "until the end", ""}},
      {"/continue", {200, "abc", ""}},
      {"/nothing", {204, "", ""}},
      {"/missing", {404, "gone", "404 Not Found"}},
      {"/moved", {200, "ok", ""}},
      {"/cut", {200, "", "Connection closed"}},
      {"/junk", {0, "", "Not an HTTP reply"}},
      {"/length", {200, "", "Not an HTTP reply"}},
      {"/huge", {200, "", "Connection closed"}},
      {"/unended", {200, "", "Not an HTTP reply"}},
  };
  QtHttp http;
  for (const auto& [path, expected] : cases) {
    const auto transfer = http.Send({.url = server.Url(path)});
    ASSERT_TRUE(TurnUntil([&] { return transfer->IsDone(); })) << path;
    const HttpResponse& response = transfer->Response();
    EXPECT_EQ(response.status, expected.status) << path;
    EXPECT_EQ(response.body, expected.body) << path;
    EXPECT_EQ(response.error, expected.error) << path;
    // Any error leaves the progress at 0, even the 404 whose body came whole.
    EXPECT_EQ(transfer->Progress(), expected.error.empty() ? 1 : 0) << path;
  }
  // The redirect adds a request of its own: "/moved" is number 5, its target 6, "/cut" 7 and
  // "/junk" 8.
  EXPECT_THAT(server.requests.at(8), StartsWith("GET /junk HTTP/1.1\r\nHost: 127.0.0.1:"));
  EXPECT_THAT(server.requests.at(6), StartsWith("GET /probe?a=1 HTTP/1.1\r\n"));
}

TEST_F(EventLoopTest, AnIdleConnectionIsLetGoBeforeTheServerWouldDropIt) {
  OneRequestPerConnection server;
  // The client may keep an idle connection for one second. The posts carry an agent because
  // without one each would have its own connection anyway, and nothing would be tested.
  QtHttp http(1s);
  const auto post = [&] {
    const auto transfer =
        http.Send({.url = server.Url(), .form = Fields{{"a", "1"}}, .headers = {{"User-Agent", "game"}}});
    EXPECT_TRUE(TurnUntil([&] { return transfer->IsDone(); }));
    return transfer->Response();
  };
  EXPECT_EQ(post().body, "ok");
  // A condition that never holds turns the loop for the full 2.5 seconds, so that the client's
  // idle limit can run out; merely sleeping would not process it.
  TurnUntil([] { return false; }, 2500ms);
  const HttpResponse later = post();
  EXPECT_EQ(later.error, "");
  EXPECT_EQ(later.body, "ok");
  // Had the second post gone out on the old connection, the server would have closed it
  // unanswered, with one connection and one answer counted.
  EXPECT_EQ(server.connections, 2);
  EXPECT_EQ(server.answered, 2);
}

// The socket.io client against the npm package that the parameter names.
class RealSocketIo : public EventLoopTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    // The server's first line of output is its port, which the address below needs; if it ends
    // without printing one, `value` throws and the test fails.
    server.emplace(std::vector<std::string>{"node", support::SourceFolder() / "tests/platform/desktop/echo_server.js",
                                            GetParam()});
    // Registered before connecting, so that the first "open" is not missed. All four kinds go into
    // one list, which therefore keeps their order among one another.
    for (const char* name : {"open", "error", "close", "echo"}) {
      client.On(name, [this](const engine::SocketEvent& event) { heard.push_back(event.Text()); });
    }
    client.reconnectDelay = 50ms;
    client.Connect("ws://127.0.0.1:" + server->ReadLine().value() + "/socket.io/?EIO=4&transport=websocket&nsp=game");
    ASSERT_THAT(Hear(1), ElementsAre("open"));
  }

  // Polls until that many events have come or the limit passes, then hands over all that were
  // heard and empties the list. The result can be shorter or longer than `count`, so callers
  // compare the whole of it, and each call tells only what is new.
  std::vector<std::string> Hear(std::size_t count, std::chrono::milliseconds limit = 30s) {
    const auto hasHeard = [&] {
      client.Poll();
      return heard.size() >= count;
    };
    TurnUntil(hasHeard, limit);
    return std::exchange(heard, {});
  }

  // Optional, so that a test can end the server while the client lives on.
  std::optional<support::ChildProcess> server;
  QtWebSockets sockets;
  DesktopDevice device{"", "", "127.0.0.1"};
  // Declared after the sockets and the device that it is given, and so destroyed before them.
  engine::SocketIoClient client{sockets, device};
  std::vector<std::string> heard;
};

TEST_P(RealSocketIo, EventsGoBothWaysInOrderAfterLongerThanThePingTimeout) {
  // Waits for an event that must not come: a connection lost over a missed ping would appear as
  // "close" within these 2.5 seconds.
  EXPECT_THAT(Hear(1, 2500ms), IsEmpty());
  // The keys are out of alphabetical order and must come back as written. The last character takes
  // four bytes in UTF-8 and a surrogate pair in UTF-16, so a conversion by single units would
  // spoil it.
  client.Emit("echo", {{"z", "出陣𠮷"}, {"a", {1, 2}}});
  client.Emit("echo", Json::object());
  EXPECT_THAT(Hear(2), ElementsAre(R"(echo {"z":"出陣𠮷","a":[1,2]})", "echo {}"));
}

TEST_P(RealSocketIo, ReconnectsAfterALossAndReportsAServerThatIsGone) {
  for (const char* loss : {"cut", "dismiss"}) {
    client.Emit(loss, {});
    EXPECT_THAT(Hear(2), ElementsAre("close", "open")) << loss;
    // An "open" alone does not prove that the new connection carries events.
    client.Emit("echo", 1);
    EXPECT_THAT(Hear(1), ElementsAre("echo 1")) << loss;
  }
  server.reset();
  // The first "close" is the loss itself; the attempt to connect again then fails with an error
  // and a "close" of its own.
  EXPECT_THAT(Hear(3), ElementsAre("close", StartsWith("error"), "close"));
}

INSTANTIATE_TEST_SUITE_P(Generations, RealSocketIo, testing::Values("socket.io", "socket.io-v2"));

TEST(DesktopDevice, ItsIdBelongsToTheDataFolder) {
  const support::TemporaryFolder folder;
  // Each call builds a new device and discards it, so an equal id can only come from what the
  // folder keeps.
  const auto idIn = [&](const char* name) { return DesktopDevice(folder.Path() / name, "", "").UniqueId(); };
  EXPECT_EQ(idIn("one"), idIn("one"));
  EXPECT_NE(idIn("one"), idIn("two"));
}

}  // namespace
}  // namespace platform
