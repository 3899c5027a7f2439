/*
 * Start reads or makes the lasting id and queues it with a fresh random token; TakeEvents hands
 * over the queue and empties it.
 */
#include "platform/local/local_push.h"

#include <utility>

#include "platform/local/ids.h"

namespace platform {

void LocalPush::Start(const std::string&, const std::string&) {
  playerId_ = LastingId(dataFolder_ / "push-id");
  events_.push_back({.kind = PushEvent::Kind::IdsKnown, .playerId = *playerId_, .pushToken = RandomId()});
}

std::vector<PushEvent> LocalPush::TakeEvents() { return std::exchange(events_, {}); }

}  // namespace platform
