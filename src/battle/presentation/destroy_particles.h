#pragma once

#include "engine/prelude.h"

// Removes an effect when its particles have played: after the durations of all its systems, added up.
class DestroyParticles : public Component {
 private:
  void OnStart() override;
};
