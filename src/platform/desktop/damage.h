#pragma once

#include <QRegion>
#include <functional>
#include <span>

#include "platform/desktop/patches.h"

namespace platform::desktop {

// The pixels of a surface that the patches may colour.
QRect Bounds(const Patch& patch);

// Runs of patches, by their first and their count.
using Unmatched = std::function<void(std::size_t first, std::size_t count)>;

// Tells which patches of `before` are `gone` from `after`, and which of `after` were `added`: each of the others paints
// like one of the other frame, in the same order.
void Compare(std::span<const Patch> before, std::span<const Patch> after, const Unmatched& gone,
             const Unmatched& added);

// Where a surface that shows `before` must be painted again to show `after`: everything else stays as it is.
// Empty when the two paint the same. The patches of `after` that are new are told to `added`.
QRegion Damage(std::span<const Patch> before, std::span<const Patch> after, const Unmatched& added = {});

}  // namespace platform::desktop
