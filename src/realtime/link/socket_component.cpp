/*
 * Gives the client the platform's web sockets and its device.
 */
#include "realtime/link/socket_component.h"

#include "engine/runtime.h"

SocketComponent::SocketComponent() : client(Platform().webSockets, Platform().device) {}
