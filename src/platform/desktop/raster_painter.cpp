#include "platform/desktop/raster_painter.h"

#include <QPainter>
#include <QThreadPool>
#include <mutex>

#include "platform/desktop/damage.h"

namespace platform::desktop {
namespace {

// A part of the surface is painted in bands of rows at once when its patches cover at least this many pixels for each
// band: threads cost more time in all than they save below it.
constexpr double kLeastBandWork = 1.5e6;
constexpr int kMostBands = 4;
// Corners that are this near to a parallelogram's, in pixels, make one.
constexpr qreal kParallelWithin = 1e-3;

QImage Multiplied(QImage pixels, const QColor& tint) {
  const int red = tint.red(), green = tint.green(), blue = tint.blue();
  auto* first = reinterpret_cast<QRgb*>(pixels.bits());
  for (QRgb& pixel : std::span(first, pixels.sizeInBytes() / sizeof(QRgb))) {
    pixel = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255, qAlpha(pixel));
  }
  return pixels;
}

// Tinted copies of the parts of pictures that were drawn lately: a frame mostly tints what the last one did.
class TintedCopies {
 public:
  QImage Of(const QImage& pixels, QRect used, const QColor& tint) {
    const std::lock_guard lock(mutex_);
    const Key key{pixels.cacheKey(), tint.rgb(), used};
    const auto found = std::ranges::find(kept_, key, &Kept::key);
    if (found != kept_.end()) {
      found->lastPainting = painting_;
      return found->copy;
    }
    kept_.push_back({key, Multiplied(pixels.copy(used), tint), painting_});
    return kept_.back().copy;
  }

  void EndPainting() {
    const std::lock_guard lock(mutex_);
    ++painting_;
    std::erase_if(kept_, [this](const Kept& kept) { return painting_ - kept.lastPainting > kKeptForPaintings; });
  }

 private:
  static constexpr int kKeptForPaintings = 30;

  struct Key {
    qint64 pixels;
    QRgb tint;
    QRect used;
    bool operator==(const Key&) const = default;
  };
  struct Kept {
    Key key;
    QImage copy;
    int lastPainting;
  };

  std::mutex mutex_;  // Bands of a frame are painted at once.
  std::vector<Kept> kept_;
  int painting_ = 0;
};

TintedCopies& Tinted() {
  static TintedCopies copies;
  return copies;
}

QPolygonF Outline(const Patch& patch) { return QList<QPointF>(patch.corners.begin(), patch.corners.end()); }

void Fill(QPainter& painter, const Patch& patch) {
  painter.setBrush(ToQt(patch.tint));
  painter.drawConvexPolygon(Outline(patch));
}

// A flat quad seen in perspective is fixed by its four corners, so their depths are not needed here. One that is only
// turned or sheared keeps its opposite edges parallel; its exact transform is then affine, which the raster engine
// samples several times faster than one in perspective, and rounding must not make it seem to be in perspective.
bool TransformOf(const Patch& patch, const QRectF& source, QTransform& transform) {
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = patch.corners;
  const QPointF skew = bottomLeft - bottomRight + topRight - topLeft;
  if (std::abs(skew.x()) > kParallelWithin || std::abs(skew.y()) > kParallelWithin) {
    const QPolygonF from({source.bottomLeft(), source.bottomRight(), source.topRight(), source.topLeft()});
    return QTransform::quadToQuad(from, Outline(patch), transform);
  }
  if (source.width() == 0 || source.height() == 0) return false;
  // Along the source's rows and down its columns (y down), to where the quad's edges run.
  const QPointF across = (bottomRight - bottomLeft) / source.width();
  const QPointF down = (bottomLeft - topLeft) / source.height();
  const QPointF origin = topLeft - across * source.left() - down * source.top();
  transform = QTransform(across.x(), across.y(), down.x(), down.y(), origin.x(), origin.y());
  return transform.isInvertible();
}

void Draw(QPainter& painter, const Patch& patch) {
  const qreal width = patch.pixels.width(), height = patch.pixels.height();
  QRectF source(patch.part.x() * width, patch.part.y() * height, patch.part.width() * width,
                patch.part.height() * height);
  QImage pixels = patch.pixels;
  const QColor tint = ToQt(patch.tint);
  if (tint.rgb() != QColor(Qt::white).rgb()) {
    const QRect used = source.normalized().toAlignedRect() & pixels.rect();
    pixels = Tinted().Of(pixels, used, tint);
    source.translate(-used.topLeft());
  }
  painter.setOpacity(tint.alphaF());

  const QRectF target(patch.corners[3], patch.corners[1]);
  if (patch.isUpright && target.isValid() && source.isValid()) return painter.drawImage(target, pixels, source);

  QTransform transform;
  if (!TransformOf(patch, source, transform)) return;
  painter.setTransform(transform, true);
  painter.drawImage(source.normalized(), pixels, source.normalized());
}

// `bounds` are the patches' own, found once for a frame: it is painted in many parts.
void PaintAll(QPainter& painter, std::span<const Patch> patches, std::span<const QRect> bounds, const QRect& within) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
  for (std::size_t i = 0; i < patches.size(); ++i) {
    if (!bounds[i].intersects(within)) continue;
    const Patch& patch = patches[i];
    painter.save();
    painter.setClipRect(patch.clip, Qt::IntersectClip);
    if (patch.blend == Blend::Additive) painter.setCompositionMode(QPainter::CompositionMode_Plus);
    if (patch.pixels.isNull()) {
      Fill(painter, patch);
    } else {
      Draw(painter, patch);
    }
    painter.restore();
  }
}

// How many pixels painting the patches over the part costs, all told.
double WorkOf(const QRect& part, std::span<const QRect> bounds) {
  double work = static_cast<double>(part.width()) * part.height();
  for (const QRect& patch : bounds) {
    const QRect painted = patch & part;
    work += static_cast<double>(painted.width()) * painted.height();
  }
  return work;
}

void SplitIntoBands(const QRect& part, std::span<const QRect> bounds, std::vector<QRect>& bands) {
  if (part.isEmpty()) return;
  const int most = std::min(part.height(), kMostBands);
  const int count = std::clamp(static_cast<int>(WorkOf(part, bounds) / kLeastBandWork), 1, most);
  for (int band = 0; band < count; ++band) {
    const int top = part.top() + part.height() * band / count;
    const int bottom = part.top() + part.height() * (band + 1) / count;
    bands.push_back(QRect(part.left(), top, part.width(), bottom - top));
  }
}

QThreadPool& Painters() {
  static QThreadPool* const pool = [] {
    auto* painters = new QThreadPool;  // Kept to the end, when its threads are idle.
    painters->setMaxThreadCount(kMostBands - 1);
    return painters;
  }();
  return *pool;
}

std::vector<QRect> BoundsOf(std::span<const Patch> patches) {
  std::vector<QRect> bounds;
  bounds.reserve(patches.size());
  for (const Patch& patch : patches) bounds.push_back(Bounds(patch));
  return bounds;
}

// The first band is painted here, while the painters' threads paint the rest.
void PaintAtOnce(std::span<const QRect> bands, const std::function<void(const QRect&)>& paint) {
  if (bands.empty()) return;
  for (const QRect& band : bands.subspan(1)) Painters().start([&paint, band] { paint(band); });
  paint(bands.front());
  Painters().waitForDone();
}

}  // namespace

void PaintRaster(QImage& surface, std::span<const Quad> quads, const Viewport& viewport) {
  QPainter painter(&surface);
  const std::vector<Patch> patches = PreparePatches(quads, viewport);
  PaintAll(painter, patches, BoundsOf(patches), surface.rect());
  Tinted().EndPainting();
}

// Part by part, since a painter clipped to a rectangle draws much faster than one clipped to a region, and large
// parts in bands of rows at once, each on a core of its own, over the same pixels.
void PaintRaster(QImage& surface, std::span<const Patch> patches, const QRegion& within) {
  uchar* const pixels = surface.bits();  // Now the surface's own, shared with no other image.
  const std::vector<QRect> bounds = BoundsOf(patches);
  const auto paint = [&](const QRect& band) {
    QImage rows(pixels + band.top() * surface.bytesPerLine(), surface.width(), band.height(), surface.bytesPerLine(),
                surface.format());
    QPainter painter(&rows);
    painter.translate(0, -band.top());
    painter.setClipRect(band);
    painter.fillRect(band, Qt::black);
    PaintAll(painter, patches, bounds, band);
  };
  // Damage in many small parts is painted here, by one painter: handing a part to another thread, or making a
  // painter for it, costs more than painting it.
  std::vector<QRect> small, bands;
  for (const QRect& part : within) {
    bands.clear();
    SplitIntoBands(part & surface.rect(), bounds, bands);
    if (bands.size() == 1) {
      small.push_back(bands.front());
    } else {
      PaintAtOnce(bands, paint);
    }
  }
  if (!small.empty()) {
    QPainter painter(&surface);
    for (const QRect& part : small) {
      painter.setClipRect(part);
      painter.fillRect(part, Qt::black);
      PaintAll(painter, patches, bounds, part);
    }
  }
  Tinted().EndPainting();
}

}  // namespace platform::desktop
