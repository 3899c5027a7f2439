#pragma once

#include "debug/tapper/debug_tapper.h"

namespace Palvo {

// The tapper of soak tests: strokes of random place, length, direction and speed, and nothing of the debug tools' own
// screens.
class DefaultDebugTapper : public DebugTapper {
 public:
  static constexpr std::string_view kIgnoredName = "DebugUi";

  float normalDistributionCosine = kIdle;  // The unused half of the last pair; the maximum when there is none.

  // A standard normal value, by pairs.
  float NormalDistributionRandom();

 protected:
  void UpdateTap(int finger) override;
  bool ToBeIgnored(const SceneObject& object) const override;
};

}  // namespace Palvo
