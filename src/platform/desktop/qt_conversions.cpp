/*
 * Stateless conversions: ToScreen undoes the y flip that ToQt makes for a point, both about the
 * design height.
 */
#include "platform/desktop/qt_conversions.h"

#include <algorithm>

namespace platform::desktop {

QString ToQt(std::string_view text) { return QString::fromUtf8(QByteArrayView(text)); }

QColor ToQt(Color color) {
  // Written so that NaN, too, becomes 0; 1.5 becomes 1.
  auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
  return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

QPointF ToQt(Vec2 screenPoint) { return {screenPoint.x, kDesignSize.y - screenPoint.y}; }

QRectF ToQt(const Rect& screenRect) {
  return {screenRect.x, kDesignSize.y - screenRect.Max().y, screenRect.width, screenRect.height};
}

Vec2 ToScreen(QPointF point) { return {point.x(), kDesignSize.y - point.y()}; }

QImage ToImage(const Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return {};
  if (std::ssize(bitmap.rgba) / 4 != std::int64_t{bitmap.width} * bitmap.height) return {};
  // The QImage made here only borrows the bitmap's bytes, so the copy lets it outlive them.
  return QImage(bitmap.rgba.data(), bitmap.width, bitmap.height, QImage::Format_RGBA8888).copy();
}

Bitmap ToBitmap(const QImage& image) {
  // At four bytes a pixel its rows need no padding, so its bytes are exactly width * height * 4.
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  return {rgba.width(), rgba.height(), {rgba.constBits(), rgba.constBits() + rgba.sizeInBytes()}};
}

}  // namespace platform::desktop
