#include "platform/desktop/raster_painter.h"

#include <QPainter>
#include <QThreadPool>
#include <atomic>
#include <mutex>

#include "platform/desktop/damage.h"
#include "platform/desktop/kept_pool.h"

namespace platform::desktop {
namespace {

// The surface is painted in bands of at most this many rows. The raster engine shares the rows of a larger one out
// among threads of its own for each picture that it draws, which on a busy machine costs more time than it saves.
constexpr int kMostBandRows = 90;
// Bands are painted on several threads at once when their patches cover at least this many pixels for each thread:
// threads cost more time in all than they save below it.
constexpr double kLeastThreadWork = 0.5e6;
constexpr int kMostThreads = 4;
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

std::vector<QRect> BoundsOf(std::span<const Patch> patches) {
  std::vector<QRect> bounds;
  bounds.reserve(patches.size());
  for (const Patch& patch : patches) bounds.push_back(Bounds(patch));
  return bounds;
}

std::vector<QRect> BandsOf(const QRegion& within, const QRect& surface) {
  std::vector<QRect> bands;
  for (const QRect& rect : within) {
    const QRect part = rect & surface;
    if (part.isEmpty()) continue;
    const int count = (part.height() + kMostBandRows - 1) / kMostBandRows;
    for (int band = 0; band < count; ++band) {
      const int top = part.top() + part.height() * band / count;
      const int bottom = part.top() + part.height() * (band + 1) / count;
      bands.push_back(QRect(part.left(), top, part.width(), bottom - top));
    }
  }
  return bands;
}

// How many pixels painting the patches over the bands costs, all told.
double WorkOf(std::span<const QRect> bands, std::span<const QRect> bounds) {
  double work = 0;
  for (const QRect& band : bands) {
    work += static_cast<double>(band.width()) * band.height();
    for (const QRect& patch : bounds) {
      const QRect painted = patch & band;
      work += static_cast<double>(painted.width()) * painted.height();
    }
  }
  return work;
}

QThreadPool& Painters() {
  static QThreadPool* const pool = NewKeptPool(kMostThreads - 1);
  return *pool;
}

// On up to `threads` threads, this one among them, each painting the next band that is left until none is. Each has a
// painter of its own, for all of its bands: making one costs more than painting a small band.
void PaintAtOnce(QImage& surface, std::span<const QRect> bands, int threads,
                 const std::function<void(QPainter&, const QRect&)>& paint) {
  uchar* const pixels = surface.bits();  // Now the surface's own, shared with no other image.
  std::atomic<std::size_t> next = 0;
  const auto paintTheRest = [&] {
    // An image takes one painter at a time, so each paints an image of its own over the same pixels.
    QImage same(pixels, surface.width(), surface.height(), surface.bytesPerLine(), surface.format());
    QPainter painter(&same);
    for (std::size_t band = next++; band < bands.size(); band = next++) paint(painter, bands[band]);
  };
  for (int helper = 1; helper < threads; ++helper) Painters().start(paintTheRest);
  paintTheRest();
  Painters().waitForDone();
}

// What the band is painted over.
void Ground(QPainter& painter, const QRect& band, const QImage* under) {
  if (!under) return painter.fillRect(band, Qt::black);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(band.topLeft(), *under, band);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace

void PaintRaster(QImage& surface, std::span<const Quad> quads, const Viewport& viewport) {
  QPainter painter(&surface);
  const std::vector<Patch> patches = PreparePatches(quads, viewport);
  PaintAll(painter, patches, BoundsOf(patches), surface.rect());
  Tinted().EndPainting();
}

// Part by part, since a painter clipped to a rectangle draws much faster than one clipped to a region, in bands of
// rows, on several cores at once where there is much to paint.
void PaintRaster(QImage& surface, std::span<const Patch> patches, const QRegion& within, const QImage* under) {
  const std::vector<QRect> bounds = BoundsOf(patches);
  const std::vector<QRect> bands = BandsOf(within, surface.rect());
  if (bands.empty()) return;
  const int threads = std::clamp(static_cast<int>(WorkOf(bands, bounds) / kLeastThreadWork), 1, kMostThreads);
  PaintAtOnce(surface, bands, threads, [&](QPainter& painter, const QRect& band) {
    painter.setClipRect(band);
    Ground(painter, band, under);
    PaintAll(painter, patches, bounds, band);
  });
  Tinted().EndPainting();
}

}  // namespace platform::desktop
