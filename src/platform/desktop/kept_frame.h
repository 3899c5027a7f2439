#pragma once

#include <QImage>
#include <QRegion>
#include <span>
#include <vector>

#include "platform/desktop/patches.h"

namespace platform::desktop {

// What a canvas shows, and where its pixels must be painted again to show it.
class KeptFrame {
 public:
  const std::vector<Patch>& Shown() const { return shown_; }
  const QRegion& Damage() const { return damage_; }

  // Tells which of the next frame's patches are new: each of the others paints like one that is shown.
  std::vector<bool> Take(std::vector<Patch> next);
  // The pixels are lost, or were never painted.
  void Forget(QSize pixels) { damage_ = QRect(QPoint(0, 0), pixels); }
  void Painted() { damage_ = {}; }

 private:
  std::vector<Patch> shown_;
  QRegion damage_;
};

// Frames painted on the raster engine into pixels that it keeps. When a large patch changes over many that do not, as
// a cut-in over the field, the patches below it are kept apart in a layer of their own: that is painted again only
// where they change, and copied under the rest.
// Pictures in perspective are sampled quickly.
class KeptRaster {
 public:
  const QImage& Pixels() const { return pixels_; }
  const QRegion& Damage() const { return frame_.Damage(); }
  // How many of the frame's first patches the layer holds: none while there is no layer.
  std::size_t Layered() const { return layered_; }

  // Pixels of that size, all to be painted, for a device with `ratio` of them to each unit.
  void Resize(QSize size, qreal ratio = 1);
  void Take(std::vector<Patch> next);
  // Paints the frame where it differs from what the pixels show.
  void Paint();

 private:
  std::size_t LayerFor(std::span<const Patch> next, const std::vector<bool>& isNew) const;
  std::size_t LayerEndIn(std::span<const Patch> next) const;

  KeptFrame frame_;
  QImage pixels_;
  KeptFrame layer_;
  QImage layerPixels_;
  std::size_t layered_ = 0;
};

}  // namespace platform::desktop
