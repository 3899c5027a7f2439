#pragma once

#include <QRegion>
#include <span>

#include "platform/desktop/patches.h"
#include "platform/draw_list.h"

namespace platform::desktop {

// How a picture in perspective is sampled: `Exact`ly as the raster engine samples it, or more `Quick`ly, within a level
// or two of each channel (see `DrawInPerspective`). A window shows its frames quickly; offscreen painting, and so
// screenshots, are exact.
enum class Perspective { Exact, Quick };

// Paints quads over what `surface` holds, without GL.
void PaintRaster(QImage& surface, std::span<const Quad> quads, const Viewport& viewport);

// A surface to paint again only `within`, over black or over what `under` holds there, and leave as it is elsewhere.
// `under` is of the surface's size and format.
struct RasterPainting {
  QImage* surface;
  std::span<const Patch> patches;
  QRegion within;
  const QImage* under = nullptr;
  Perspective perspective = Perspective::Exact;
};

// Paints each in turn: one may lie over an earlier one's surface. The surfaces are of one size.
void PaintRaster(std::span<const RasterPainting> paintings);
// Paints a frame again, over black or over what `under` holds there, only `within` the surface, and leaves the rest as
// it is. `under` is of the surface's size and format.
void PaintRaster(QImage& surface, std::span<const Patch> patches, const QRegion& within, const QImage* under = nullptr,
                 Perspective perspective = Perspective::Exact);

}  // namespace platform::desktop
