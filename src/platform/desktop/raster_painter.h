#pragma once

#include <QRegion>
#include <span>

#include "platform/desktop/patches.h"
#include "platform/draw_list.h"

namespace platform::desktop {

// Paints quads over what `surface` holds, without GL.
void PaintRaster(QImage& surface, std::span<const Quad> quads, const Viewport& viewport);
// Paints a frame again, over black or over what `under` holds there, only `within` the surface, and leaves the rest as
// it is. `under` is of the surface's size and format.
void PaintRaster(QImage& surface, std::span<const Patch> patches, const QRegion& within, const QImage* under = nullptr);

}  // namespace platform::desktop
