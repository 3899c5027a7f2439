#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/base/ref.h"

// Actions that the clock repeats or delays. They run in the order of their subscription, after the frame's updates and
// sequences, also while their owner is hidden, and end when it is destroyed. An exception is logged and ends nothing.
namespace engine {

// The way to end a stream sooner than its owner does. Dropping it changes nothing.
class Subscription {
 public:
  struct Stream;

  Subscription() = default;
  explicit Subscription(std::weak_ptr<Stream> stream) : stream_(std::move(stream)) {}

  bool IsActive() const;
  void Cancel() const;

 private:
  std::weak_ptr<Stream> stream_;
};

Subscription EveryFrame(const Ref<const Tracked>& owner, std::function<void()> action);
Subscription OnNextFrame(const Ref<const Tracked>& owner, std::function<void()> action);
// In game time.
Subscription After(const Ref<const Tracked>& owner, float seconds, std::function<void()> action);
Subscription Every(const Ref<const Tracked>& owner, float seconds, std::function<void()> action);

// Reads a value once per frame, and reports the first reading and then each change.
template <class Read, class Report>
Subscription Watch(const Ref<const Tracked>& owner, Read read, Report report) {
  using Value = std::decay_t<std::invoke_result_t<Read&>>;
  return EveryFrame(owner,
                    [read = std::move(read), report = std::move(report), last = std::optional<Value>()]() mutable {
                      decltype(auto) value = read();
                      if (last && *last == value) return;
                      last.emplace(value);
                      report(*last);
                    });
}

}  // namespace engine
