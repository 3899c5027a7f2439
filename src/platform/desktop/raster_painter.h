#pragma once

#include <span>

#include "platform/desktop/viewport.h"
#include "platform/draw_list.h"

namespace platform::desktop {

// Paints quads over what `surface` holds, without GL.
void PaintRaster(QImage& surface, std::span<const Quad> quads, const Viewport& viewport);

}  // namespace platform::desktop
