/*
 * Keeps a list of timed actions and runs the due ones once a frame. The list owns the streams and
 * a subscriber gets a weak handle, so cancelling just marks a stream. The end of a pass drops it,
 * as it does a stream whose owner is gone.
 */
#include "engine/stream/stream.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/frame.h"

namespace engine {

struct Subscription::Stream {
  Lifeline owner;
  std::function<void()> action;
  std::int64_t firstFrame = 0;
  double due = 0;
  std::optional<float> period;  // None: it runs once.
  bool ended = false;

  bool IsActive() const { return !ended && owner.IsAlive(); }

  void RunIfDue() {
    if (!IsActive() || Time::FrameCount() < firstFrame || !Time::HasReached(Time::Now(), due)) return;
    // Set before the action, so a one-shot stream is already inactive while its action runs.
    ended = !period;
    // Counts from the last due time, not from now, so a late frame causes no drift: with a period
    // of 1, due at 5.0 and run at 5.3, it is next due at 6.0.
    due += period.value_or(0);
    Contained(action);
  }
};

namespace {

using Stream = Subscription::Stream;

RunState<std::vector<std::shared_ptr<Stream>>> streams;

Subscription Subscribe(Stream stream) {
  return Subscription(streams->emplace_back(std::make_shared<Stream>(std::move(stream))));
}

}  // namespace

bool Subscription::IsActive() const {
  const auto stream = stream_.lock();
  return stream && stream->IsActive();
}

void Subscription::Cancel() const {
  if (const auto stream = stream_.lock()) stream->ended = true;
}

Subscription EveryFrame(const Ref<const Tracked>& owner, std::function<void()> action) {
  return Subscribe({.owner = owner->GetLifeline(), .action = std::move(action), .period = 0});
}

Subscription OnNextFrame(const Ref<const Tracked>& owner, std::function<void()> action) {
  return After(owner, 0, std::move(action));
}

Subscription After(const Ref<const Tracked>& owner, float seconds, std::function<void()> action) {
  return Subscribe({owner->GetLifeline(), std::move(action), Time::FrameCount() + 1, Time::Now() + seconds});
}

Subscription Every(const Ref<const Tracked>& owner, float seconds, std::function<void()> action) {
  return Subscribe({owner->GetLifeline(), std::move(action), Time::FrameCount() + 1, Time::Now() + seconds, seconds});
}

// A stream that another one subscribes waits for the next frame.
void frame::RunStreams() {
  const std::size_t count = streams->size();
  // By index, since an action may subscribe and make the vector reallocate.
  for (std::size_t i = 0; i < count; ++i) (*streams)[i]->RunIfDue();
  std::erase_if(*streams, [](const auto& stream) { return !stream->IsActive(); });
}

}  // namespace engine
