// Each line of the input is a frame from the server; an empty one lets time pass. Every event is emitted back.
#include <nlohmann/json.hpp>

#include "engine/net/socket_io_client.h"
#include "engine/text/strings.h"
#include "support/headless/headless_platform.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  support::FakeWebSockets sockets;
  support::FakeDevice device;
  engine::SocketIoClient client(sockets, device);
  for (const char* name : {"open", "error", "close", "move"}) {
    client.On(name, [&client](const engine::SocketEvent& event) { client.Emit(event.Text(), event.data); });
  }
  client.Connect("ws://game.test/");
  for (const std::string& frame : engine::Split({data, size}, "\n")) {
    if (frame.empty()) device.now += std::chrono::seconds(10);
    sockets.Peer().Send(frame);
    client.Poll();
  }
  return 0;
}
