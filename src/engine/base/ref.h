#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

// A flag that an object shares with the handles on it, and that outlives it.
// The static analyser cannot see that the count of holders stays above zero while any holder is left, so it takes the
// state for freed after one holder goes; the NOLINTs below are for that.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : state_(other.state_) {
    if (state_) ++state_->holders;  // NOLINT(clang-analyzer-cplusplus.NewDelete)
  }
  Lifeline(Lifeline&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifeline() {
    if (state_ && --state_->holders == 0) delete state_;  // NOLINT(clang-analyzer-cplusplus.NewDelete)
  }

  bool IsAlive() const { return state_ && state_->alive; }  // NOLINT(clang-analyzer-cplusplus.NewDelete)
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;
  struct State {
    int holders = 1;
    bool alive = true;
  };
  State* state_ = nullptr;
};

// The base of everything that a Ref can point to.
class Tracked {
 public:
  Tracked() { lifeline_.state_ = new Lifeline::State; }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { MarkDestroyed(); }

  const Lifeline& GetLifeline() const { return lifeline_; }
  bool IsDestroyed() const { return !lifeline_.IsAlive(); }

 protected:
  void MarkDestroyed() { lifeline_.state_->alive = false; }

 private:
  Lifeline lifeline_;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

// A weak handle. It reads as empty once its target is destroyed, and using an empty one throws. T may be only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target), lifeline_(target ? target->GetLifeline() : Lifeline()) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null when empty.
  T* Get() const { return lifeline_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return lifeline_.IsAlive(); }

  T& operator*() const {
    if (!lifeline_.IsAlive()) ThrowEmptyHandle(typeid(T*));
    return *target_;
  }
  T* operator->() const { return &**this; }

  // Empty unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target_ = nullptr;
  Lifeline lifeline_;
};

}  // namespace engine
