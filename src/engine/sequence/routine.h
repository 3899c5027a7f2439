#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/sequence/sequence.h"

namespace engine {

// A started sequence with the sequences that it is awaiting, and what the innermost waits for. Not for use outside the
// engine.
class Routine {
 public:
  // Lists it for resumption; it has not yet taken a step.
  static std::shared_ptr<Routine> Create(Sequence sequence, std::shared_ptr<void> kept);
  Routine(Sequence sequence, std::shared_ptr<void> kept);

  bool IsRunning() const { return !stopped_ && !stack_.empty(); }
  // Its frames are freed later, because one of them may be the caller.
  void Stop() { stopped_ = true; }

  // Plays on until it must wait.
  void Step();

  void Enter(Sequence::Handle child);
  void WaitFor(std::function<bool()> isOver) { isOver_ = std::move(isOver); }

 private:
  void LeaveOrphans();
  bool MayGoOn();

  std::shared_ptr<void> kept_;  // Outlives the sequence that uses it.
  Sequence outermost_;
  std::vector<Sequence::Handle> stack_;  // Each frame owns the next, as the operand of its co_await.
  std::function<bool()> isOver_;
  bool stopped_ = false;
};

}  // namespace engine
