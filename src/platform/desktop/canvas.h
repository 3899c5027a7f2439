#pragma once

#include <QWidget>
#include <functional>
#include <span>

#include "platform/draw_list.h"

// Widgets that show quads, each on its own part of the window that is its parent. They leave input to the window.
namespace platform::desktop {

using QuadSource = std::function<std::span<const Quad>()>;

// GL that a graphics card draws. Where GL is drawn in software, the raster engine paints the same frames faster.
bool HasHardwareGl();

// The whole frame, over black. It keeps the pixels that it shows: a new frame is painted again only where it differs
// from the last, and one like the last costs nothing.
class FrameCanvas {
 public:
  virtual ~FrameCanvas() = default;

  virtual QWidget& Widget() = 0;
  // The quads have changed.
  virtual void Refresh() = 0;
};

// Through GL where there is a graphics card, else on the raster engine.
FrameCanvas* NewFrameCanvas(QWidget& window, QuadSource quads);
// Over `background`, through which other widgets may show, painted whole whenever it is updated.
QWidget* NewRasterCanvas(QWidget& window, QuadSource quads, QColor background);

}  // namespace platform::desktop
