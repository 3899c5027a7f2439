#pragma once

#include "engine/net/socket_io_client.h"
#include "engine/prelude.h"

// A socket.io connection that lasts as long as its object. Its handlers run in the frame's update.
class SocketComponent : public Component {
 public:
  SocketComponent();

  SocketIoClient client;

 private:
  void OnUpdate() override { client.Poll(); }
  void OnDestroy() override { client.Close(); }
};
