#pragma once

#include <QImage>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

class QPainter;

namespace platform::desktop {

// Draws the `source` part of `pixels`, mapped onto the convex `outline` by `transform` in perspective, as the painter's
// `drawImage` does under that transform with smooth pixmaps, but only within `within`, and more quickly, where the
// transform keeps its depth along rows (a level camera): the raster engine works out where each pixel falls in the
// picture in floating point, one division a pixel, and mixes its colours one pixel at a time; here each row, then
// affine, is placed exactly at every 16th pixel and in fixed point between. The colours are mixed in the raster
// engine's own integer steps, and the painter fills the outline from them, with its own opacity, composition mode and
// edges. A pixel may differ from the raster engine's by a level of a channel where rounding falls the other way, and a
// pixel whose centre lies on the outline, a few in a thousand along it, may be filled or not; each depends only on its
// place, so that a surface painted in parts is the surface painted whole. Tells false, having drawn nothing, where the
// depth changes along rows, where too few pixels lie within for it to save time, as along a thin line, or where the
// processor lacks the vector instructions (SSE2) that mix the colours quickly.
bool DrawInPerspective(QPainter& painter, const QImage& pixels, const QRectF& source, const QTransform& transform,
                       const QPolygonF& outline, const QRect& within);

}  // namespace platform::desktop
