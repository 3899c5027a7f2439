#pragma once

#include <optional>
#include <utility>

namespace engine {

// What all RunStates share: the list by which the Runtime resets them when it ends.
class RunStateBase {
 public:
  static void ResetAll();

 protected:
  ~RunStateBase() = default;
  void Enlist();

 private:
  virtual void Reset() = 0;
};

// Type-wide state: a static that outlives scenes, but starts afresh with each run of the game, so that a test can
// restart the game in one process. (A static Ref needs none: it empties by itself.)
template <class T>
class RunState final : RunStateBase {
 public:
  T& operator*() {
    if (!value_) {
      value_.emplace();
      Enlist();
    }
    return *value_;
  }
  T* operator->() { return &**this; }

 private:
  void Reset() override { value_.reset(); }

  std::optional<T> value_;
};

}  // namespace engine
