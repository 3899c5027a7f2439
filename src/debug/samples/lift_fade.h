#pragma once

#include "engine/prelude.h"

// The sample screen can be opened from the debugger over any screen, a black one included: it clears the run's fade
// overlay when it starts, and leaves a clear screen as it is.
class LiftFade : public Component {
 protected:
  void OnStart() override;
};
