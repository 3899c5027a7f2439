#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

// Something that happens, and who wants to know. A listener belongs to an owner and ends with it.
template <class... Args>
class Event {
 public:
  // `owner` is `this` or a Ref. `action` is a callable, or a member function of the owner followed by values for its
  // first parameters; either may leave out the event's arguments.
  template <class Owner, class Action, class... Bound>
  void Add(const Owner& owner, Action action, Bound... bound) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    if constexpr (std::is_member_function_pointer_v<Action>) {
      listeners_.push_back({owner->GetLifeline(), Adapt(action, &*owner, std::move(bound)...)});
    } else {
      listeners_.push_back({owner->GetLifeline(), Adapt(std::move(action), std::move(bound)...)});
    }
  }

  void Remove(const Tracked* owner) {
    std::erase_if(listeners_, [owner](const Listener& listener) { return listener.owner == owner->GetLifeline(); });
  }
  void Clear() { listeners_.clear(); }

  bool HasListeners() const {
    return std::ranges::any_of(listeners_, [](const Listener& listener) { return listener.owner.IsAlive(); });
  }

  // Calls those who listen now, oldest first. An exception goes to the caller.
  void Invoke(Args... args) const {
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
      if (listener.owner.IsAlive()) listener.action(args...);
    }
  }

 private:
  struct Listener {
    Lifeline owner;
    std::function<void(Args...)> action;
  };

  template <class Action, class... Bound>
  static std::function<void(Args...)> Adapt(Action action, Bound... bound) {
    return [=]([[maybe_unused]] Args... args) mutable {
      if constexpr (std::is_invocable_v<Action&, Bound&..., Args&...>) {
        std::invoke(action, bound..., args...);
      } else {
        std::invoke(action, bound...);
      }
    };
  }

  std::vector<Listener> listeners_;
};

// Wraps a callback that may be called after its owner (`this` or a Ref) is gone; it then does nothing.
template <class Owner, class Action>
auto Guarded(const Owner& owner, Action action) {
  return [lifeline = owner->GetLifeline(), action = std::move(action)]<class... Args>(Args&&... args) mutable
    requires std::is_invocable_v<Action&, Args...>
  {
    if (lifeline.IsAlive()) action(std::forward<Args>(args)...);
  };
}

}  // namespace engine
