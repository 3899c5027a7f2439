#include "platform/desktop/raster_painter.h"

#include <QPainter>

#include "platform/desktop/patches.h"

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
    pixels = Multiplied(pixels.copy(used), tint);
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

}  // namespace

void PaintRaster(QImage& surface, std::span<const Quad> quads, const Viewport& viewport) {
  QPainter painter(&surface);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
  for (const Patch& patch : PreparePatches(quads, viewport)) {
    painter.save();
    painter.setClipRect(patch.clip);
    if (patch.blend == Blend::Additive) painter.setCompositionMode(QPainter::CompositionMode_Plus);
    if (patch.pixels.isNull()) {
      Fill(painter, patch);
    } else {
      Draw(painter, patch);
    }
    painter.restore();
  }
}

}  // namespace platform::desktop
