/*
 * Checks the Socket.IO client against a scripted server, without a network. The fixture connects
 * at once and writes down the events it hears. Server is the peer a test speaks through, and Pass
 * moves the clock and then polls. What the server sends reaches the handlers only in that poll, so
 * timing and order are in the test's hands.
 */
#include "engine/net/socket_io_client.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/headless/headless_platform.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// What real servers cannot be made to do. They are met in tests/platform/desktop.
class SocketIo : public testing::Test {
 protected:
  SocketIo() {
    for (const char* name : {"open", "error", "close", "move"}) {
      client->On(name, [this](const SocketEvent& event) { heard.push_back(event.Text()); });
    }
    client->Connect("ws://game.test:3000/socket.io/");
  }

  // Stands for the latest connection, so after a repeated attempt it is the new one.
  support::SocketPeer& Server() { return phone.webSockets.Peer(); }
  void Pass(float seconds = 0) {
    phone.Advance(seconds);
    client->Poll();
  }
  // Completes the handshake and forgets the "open" event, so that tests begin with an empty list.
  void Open() {
    Server().Accept();
    Pass();
    heard.clear();
  }

  // Declared before the client, which refers to its sockets and device and therefore has to be
  // destroyed first.
  support::HeadlessPlatform phone;
  std::unique_ptr<SocketIoClient> client = std::make_unique<SocketIoClient>(phone.webSockets, phone.device);
  std::vector<std::string> heard;
};

TEST_F(SocketIo, AFailedAttemptRaisesCloseAndIsRepeatedAfterTheDelay) {
  EXPECT_FALSE(client->Emit("move", {}));
  Server().Close("refused");
  Pass();
  EXPECT_THAT(heard, ElementsAre("error \"refused\"", "close"));
  // 4.9 seconds are too short for another attempt, and 5.1 are enough.
  Pass(4.9f);
  EXPECT_EQ(phone.webSockets.peers.size(), 1u);
  Pass(0.2f);
  EXPECT_EQ(phone.webSockets.peers.size(), 2u);

  Pass(21);  // This one is never answered.
  // The unanswered attempt is given up with an error and a close of its own, making four events.
  EXPECT_EQ(heard.size(), 4u);
  EXPECT_TRUE(Server().dropped);
}

TEST_F(SocketIo, SilenceBeyondThePingTimeoutIsALoss) {
  Server().Send(R"(0{"pingInterval":1000,"pingTimeout":2000})");
  Server().Send("40");
  Pass();
  Pass(2.9f);
  // A "40" without a sid marks the older protocol, in which the client sends the pings.
  EXPECT_THAT(Server().received, ElementsAre("2"));
  EXPECT_THAT(heard, ElementsAre("open"));
  // That makes 3.1 seconds of silence, more than the interval of 1 and the timeout of 2 together.
  Pass(0.2f);
  EXPECT_THAT(heard, ElementsAre("open", "close"));
}

TEST_F(SocketIo, KnocksWhenAServerOfUnknownGenerationKeepsItWaiting) {
  Server().Send(R"(0{"pingInterval":1000,"pingTimeout":9000})");
  Pass();
  EXPECT_THAT(Server().received, IsEmpty());
  // The server has sent its opening packet but no "40", so after a while the client sends one
  // itself. The reply carries a sid, which means the server does the pinging.
  Pass(3);
  Server().Send(R"(40{"sid":"b"})");
  Pass();
  Pass(2);
  EXPECT_TRUE(client->IsOpen());
  EXPECT_THAT(Server().received, ElementsAre("40")) << "Such a server would hang up on a ping";
}

TEST_F(SocketIo, ADamagedFrameIsAnErrorAndTheNextIsRead) {
  Open();
  const std::string deep = "42[\"move\"," + std::string(100'000, '[') + std::string(100'000, ']') + "]";
  // No closing bracket, no event name, a name that is a number, and nesting 100,000 deep. c_str()
  // gives the list elements one common type.
  for (const std::string frame : {"42[\"move\"", "42[]", "42[7]", deep.c_str()}) Server().Send(frame);
  // The first four are passed over without an error, the fourth because it is for another
  // namespace. In the last, 17 is an acknowledgement id between the packet type and the data.
  for (const char* frame : {"", "4", "9", "42/other,[\"move\",1]", "4217[\"move\",2]"}) Server().Send(frame);
  Pass();
  const auto error = StartsWith("error");
  EXPECT_THAT(heard, ElementsAre(error, error, error, error, "move 2"));
}

TEST_F(SocketIo, AHandlerMayThrowOrDestroyTheClient) {
  support::LogCapture log;
  Open();
  client->On("move", [](const SocketEvent&) { throw std::runtime_error("stumbled"); });
  client->On("move", [this](const SocketEvent& event) {
    if (event.data == 2) client.reset();
  });
  for (const char* data : {"1", "2", "3"}) Server().Emit("move", data);
  Pass();
  EXPECT_THAT(heard, ElementsAre("move 1", "move 2"));
  // The throwing handler keeps neither the next handler nor the next event from running. The
  // client is gone after the second event, so the third is not delivered.
  EXPECT_EQ(log.Count("stumbled"), 2);
  EXPECT_TRUE(Server().dropped);
}

TEST_F(SocketIo, AClosedClientHearsNothingAndStaysClosed) {
  Open();
  Server().Emit("move");
  client->Close();
  // The event sent before closing was still waiting for a poll. Ten minutes also leave ample time
  // for a new attempt, which must not come.
  Pass(600);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(phone.webSockets.peers.size(), 1u);
}

}  // namespace
}  // namespace engine
