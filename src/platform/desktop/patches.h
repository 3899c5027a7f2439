#pragma once

#include <QImage>
#include <array>
#include <span>
#include <vector>

#include "platform/desktop/viewport.h"
#include "platform/draw_list.h"

namespace platform::desktop {

// A quad made ready for one surface: in its pixels (y down), with its picture rasterised to suit.
struct Patch {
  std::array<QPointF, 4> corners;  // In the order of a quad's.
  std::array<float, 4> depths;
  bool isUpright = false;    // Its edges are level and plumb, and lie between pixels.
  QImage pixels;             // Null for a plain fill.
  bool isOpaque = false;     // The pixels hide what lies below them.
  bool isOneColour = false;  // Every pixel is alike.
  QRectF part;               // In fractions of the pixels, y down.
  Color tint;
  Blend blend = Blend::Normal;
  QRect clip;
};

// When a picture's pixels are made. A window shows its frames `Soon`: a picture that changes its size is shown from
// pixels of another size for the frame or two that pixels of the new size take to be made on another thread.
enum class Rasterising { Now, Soon };

// What both painters have in common. Quads that would show nothing are left out.
std::vector<Patch> PreparePatches(std::span<const Quad> quads, const Viewport& viewport,
                                  Rasterising rasterising = Rasterising::Now);

}  // namespace platform::desktop
