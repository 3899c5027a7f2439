#include "engine/sequence/routine.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/frame.h"

namespace engine {
namespace {

RunState<std::vector<std::shared_ptr<Routine>>> routines;

}  // namespace

std::shared_ptr<Routine> Routine::Create(Sequence sequence, std::shared_ptr<void> kept) {
  return routines->emplace_back(std::make_shared<Routine>(std::move(sequence), std::move(kept)));
}

Routine::Routine(Sequence sequence, std::shared_ptr<void> kept)
    : kept_(std::move(kept)), outermost_(std::move(sequence)) {
  Enter(outermost_.handle_);
}

void Routine::Enter(Sequence::Handle child) {
  child.promise().routine = this;
  stack_.push_back(child);
}

void Routine::Step() {
  while (MayGoOn()) {
    const Sequence::Handle current = stack_.back();
    current.resume();
    if (current.done()) stack_.pop_back();
  }
}

bool Routine::MayGoOn() {
  LeaveOrphans();
  if (!IsRunning()) return false;
  if (!isOver_) return true;
  try {
    if (!isOver_()) return false;
  } catch (const std::exception& error) {
    Log::Exception(error);
    stack_.pop_back();  // The condition is the innermost sequence's own code.
  }
  isOver_ = nullptr;
  return IsRunning();
}

// A member function cannot go on without its object, and neither can what it awaits.
void Routine::LeaveOrphans() {
  const auto orphan = std::ranges::find_if(stack_, [](Sequence::Handle frame) {
    const auto& self = frame.promise().self;
    return self && !self->IsAlive();
  });
  if (orphan == stack_.end()) return;
  stack_.erase(orphan, stack_.end());
  isOver_ = nullptr;
}

void frame::ResumeSequences() {
  // A sequence that ends releases its waiters in the same frame, even those that were started before it.
  for (bool someEnded = true; someEnded;) {
    someEnded = false;
    for (std::size_t i = 0; i < routines->size(); ++i) {
      Routine& routine = *(*routines)[i];
      if (!routine.IsRunning()) continue;
      routine.Step();
      if (!routine.IsRunning()) someEnded = true;
    }
  }
}

void frame::DropEndedSequences() {
  // Freed after the list is whole again, because a frame's destructors may start sequences.
  std::vector<std::shared_ptr<Routine>> ended;
  std::erase_if(*routines, [&ended](const auto& routine) {
    if (routine->IsRunning()) return false;
    ended.push_back(routine);
    return true;
  });
}

}  // namespace engine
