#pragma once

#include <functional>

#include "engine/prelude.h"
#include "foundation/core/collections.h"
#include "foundation/records/json_utility.h"

namespace GameUtility {

using JsonUtility::ParseNodeJS;

// Whether the last frame took more than 0.2 s.
bool CPUBUSY();

// To be run on a component: Run(GameUtility::DelayActionSec([this] { Close(); }, 2)).
// With no frames to wait, the action runs at once.
Sequence DelayActionFrame(std::function<void()> action, int frames);
Sequence DelayActionSec(std::function<void()> action, float seconds);

// Whole seconds since 1970-01-01 08:00 UTC, which is how the stored match record counts: 8 hours below Unix time.
int UnixTime();

}  // namespace GameUtility
