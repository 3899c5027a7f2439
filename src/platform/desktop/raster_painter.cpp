#include "platform/desktop/raster_painter.h"

#include <QPainter>

#include "platform/desktop/damage.h"

namespace platform::desktop {
namespace {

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

  // A flat quad seen in perspective is fixed by its four corners, so their depths are not needed here.
  const QPolygonF from({source.bottomLeft(), source.bottomRight(), source.topRight(), source.topLeft()});
  QTransform transform;
  if (!QTransform::quadToQuad(from, Outline(patch), transform)) return;
  painter.setTransform(transform);
  painter.drawImage(source.normalized(), pixels, source.normalized());
}

void PaintAll(QPainter& painter, std::span<const Patch> patches, const QRect& within) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
  for (const Patch& patch : patches) {
    if (!Bounds(patch).intersects(within)) continue;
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

}  // namespace

void PaintRaster(QImage& surface, std::span<const Quad> quads, const Viewport& viewport) {
  QPainter painter(&surface);
  PaintAll(painter, PreparePatches(quads, viewport), surface.rect());
  Tinted().EndPainting();
}

// Part by part: a painter clipped to a rectangle draws much faster than one clipped to a region.
void PaintRaster(QImage& surface, std::span<const Patch> patches, const QRegion& within) {
  QPainter painter(&surface);
  for (const QRect& part : within) {
    painter.setClipRect(part);
    painter.fillRect(part, Qt::black);
    PaintAll(painter, patches, part);
  }
  Tinted().EndPainting();
}

}  // namespace platform::desktop
