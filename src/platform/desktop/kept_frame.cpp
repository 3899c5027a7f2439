#include "platform/desktop/kept_frame.h"

#include "platform/desktop/damage.h"
#include "platform/desktop/raster_painter.h"

namespace platform::desktop {
namespace {

constexpr auto kFormat = QImage::Format_ARGB32_Premultiplied;
// A patch that changes is large when it covers this share of the surface. A layer is kept below one only when the
// patches there cover the surface this many times over: it then saves more than copying it costs.
constexpr double kLargeShare = 0.25;
constexpr double kLeastUnder = 2;

double AreaOf(const QRect& part) { return static_cast<double>(part.width()) * part.height(); }

}  // namespace

std::vector<bool> KeptFrame::Take(std::vector<Patch> next) {
  std::vector<bool> isNew(next.size());
  damage_ += desktop::Damage(shown_, next, [&](std::size_t first, std::size_t count) {
    std::fill_n(isNew.begin() + static_cast<std::ptrdiff_t>(first), count, true);
  });
  shown_ = std::move(next);
  return isNew;
}

void KeptRaster::Resize(QSize size, qreal ratio) {
  pixels_ = QImage(size, kFormat);
  pixels_.setDevicePixelRatio(ratio);
  frame_.Forget(size);
  layer_ = {};
  layerPixels_ = {};
  layered_ = 0;
}

void KeptRaster::Take(std::vector<Patch> next) {
  const std::vector<bool> isNew = frame_.Take(std::move(next));
  const std::span shown(frame_.Shown());
  const std::size_t layered = LayerFor(shown, isNew);
  if (layered == 0) {
    // Its patches keep their pictures, and its pixels take memory.
    layer_ = {};
    layerPixels_ = {};
  } else {
    if (layered_ == 0) layer_.Forget(pixels_.size());
    layer_.Take({shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(layered)});
  }
  layered_ = layered;
}

void KeptRaster::Paint() {
  std::vector<RasterPainting> paintings;
  if (layered_ > 0) {
    if (layerPixels_.size() != pixels_.size()) layerPixels_ = QImage(pixels_.size(), kFormat);
    paintings.push_back({.surface = &layerPixels_,
                         .patches = layer_.Shown(),
                         .within = layer_.Damage(),
                         .perspective = Perspective::Quick});
  }
  paintings.push_back({.surface = &pixels_,
                       .patches = std::span(frame_.Shown()).subspan(layered_),
                       .within = Damage(),
                       .under = layered_ > 0 ? &layerPixels_ : nullptr,
                       .perspective = Perspective::Quick});
  // The layer's strips are painted before the frame's strips over them.
  PaintRaster(paintings);
  layer_.Painted();
  frame_.Painted();
}

// The layer goes on holding what it holds while nothing large changes among those patches; a new one is begun below
// the first large patch that changes. Either must hold enough to be worth its copying.
std::size_t KeptRaster::LayerFor(std::span<const Patch> next, const std::vector<bool>& isNew) const {
  const double surface = AreaOf(pixels_.rect());
  std::vector<double> under{0};  // The area of the patches below each.
  std::size_t firstLarge = next.size();
  for (std::size_t i = 0; i < next.size(); ++i) {
    const double area = AreaOf(Bounds(next[i]));
    if (isNew[i] && area >= kLargeShare * surface) {
      firstLarge = i;
      break;
    }
    under.push_back(under.back() + area);
  }
  const auto isWorthIt = [&](std::size_t layered) { return under[layered] >= kLeastUnder * surface; };
  if (const std::size_t end = layered_ > 0 ? LayerEndIn(next) : 0; end <= firstLarge && isWorthIt(end)) return end;
  return firstLarge < next.size() && isWorthIt(firstLarge) ? firstLarge : 0;
}

// Where the patches that the layer holds end among the next frame's: after the last that paints like one of them.
std::size_t KeptRaster::LayerEndIn(std::span<const Patch> next) const {
  std::vector<bool> isNew(next.size());
  Compare(
      layer_.Shown(), next, [](std::size_t, std::size_t) {},
      [&](std::size_t first, std::size_t count) {
        std::fill_n(isNew.begin() + static_cast<std::ptrdiff_t>(first), count, true);
      });
  const auto last = std::find(isNew.rbegin(), isNew.rend(), false);
  return static_cast<std::size_t>(isNew.rend() - last);
}

}  // namespace platform::desktop
