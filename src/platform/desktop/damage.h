#pragma once

#include <QRegion>
#include <span>

#include "platform/desktop/patches.h"

namespace platform::desktop {

// The pixels of a surface that the patches may colour.
QRect Bounds(const Patch& patch);

// Where a surface that shows `before` must be painted again to show `after`: everything else stays as it is.
// Empty when the two paint the same.
QRegion Damage(std::span<const Patch> before, std::span<const Patch> after);

}  // namespace platform::desktop
