#include "engine/base/run_state.h"

#include <vector>

namespace engine {
namespace {

std::vector<RunStateBase*>& InUse() {
  static std::vector<RunStateBase*> states;
  return states;
}

}  // namespace

void RunStateBase::Enlist() { InUse().push_back(this); }

// One at a time from the newest, because a value's destructor may use other states.
void RunStateBase::ResetAll() {
  while (!InUse().empty()) {
    RunStateBase* state = InUse().back();
    InUse().pop_back();
    state->Reset();
  }
}

}  // namespace engine
