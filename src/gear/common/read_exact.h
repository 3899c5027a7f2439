#pragma once

#include <exception>

#include "foundation/net/web_request_parameters.h"
#include "foundation/records/json_utility.h"

namespace gear {

// Reads a reply of the "/api/equip" family into its record, with the JSON types as the server sent them. A reply that
// this reader refuses has still arrived: it is logged and dropped, and the screen keeps its state, rather than have
// the request road offer another try as if the network had failed.
template <class Record>
Shared<Record> ReadExact(const WebReply& reply) {
  try {
    return StrictJson::FromJson<Record>(reply.body);
  } catch (const std::exception& error) {
    Log::Warning("An equipment reply cannot be read: {}", error.what());
    return nullptr;
  }
}

}  // namespace gear
