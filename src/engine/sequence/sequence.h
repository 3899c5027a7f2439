#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

class Routine;

// A coroutine that plays over several frames. It does nothing until a component runs it (Component::Run) or another
// sequence awaits it. It must take its arguments by value.
//
// An awaited sequence plays as a part of the one that awaits it, and stops with it. If it throws, or is a member
// function of something that is then destroyed, it ends alone and the other goes on.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
      requires std::derived_from<Self, Tracked>
    explicit promise_type(Self& object, Args&...) : self(object.GetLifeline()) {}

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    std::optional<Lifeline> self;
    Routine* routine = nullptr;
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Handle waiter) const;
  void await_resume() const {}

 private:
  friend class Routine;
  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Something that a sequence can await.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver) : isOver_(std::move(isOver)) {}

  bool await_ready() const { return false; }
  void await_suspend(Sequence::Handle waiter);
  void await_resume() const {}

 private:
  std::function<bool()> isOver_;
};

// Looked at once per frame; a condition that already holds costs no frame.
inline Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }
Wait Frames(int count);
inline Wait NextFrame() { return Frames(1); }
// Both take at least one frame.
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);

// A sequence that has been started. Awaiting it waits until it has ended, for whatever reason.
class RunningSequence {
 public:
  RunningSequence() = default;
  explicit RunningSequence(std::weak_ptr<Routine> routine) : routine_(std::move(routine)) {}

  bool IsRunning() const;
  // A sequence that stops itself goes on to its next co_await.
  void Stop() const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<Routine> routine_;
};

}  // namespace engine
