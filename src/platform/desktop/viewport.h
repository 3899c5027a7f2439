#pragma once

#include <QRect>
#include <algorithm>

#include "platform/desktop/qt_conversions.h"

namespace platform::desktop {

// Where the game's screen lies on a surface: as large as fits, in the middle, with bars beside or above and below it.
class Viewport {
 public:
  explicit Viewport(QSizeF surface)
      : scale_(std::min(surface.width() / kDesignSize.x, surface.height() / kDesignSize.y)),
        origin_(std::floor((surface.width() - kDesignSize.x * scale_) / 2 + kRoundingSlack),
                std::floor((surface.height() - kDesignSize.y * scale_) / 2 + kRoundingSlack)),
        surface_(QPointF(0, 0), surface) {}

  // The same screen as seen by a part of the surface that begins at `corner` and has `ratio` pixels to each unit.
  Viewport Within(QPointF corner, qreal ratio) const {
    const QRectF surface((surface_.topLeft() - corner) * ratio, surface_.size() * ratio);
    return {scale_ * ratio, (origin_ - corner) * ratio, surface};
  }

  qreal Scale() const { return scale_; }
  // The whole surface, bars included.
  QRect Surface() const { return surface_.toAlignedRect(); }
  QPointF ToSurface(Vec2 point) const { return origin_ + ToQt(point) * scale_; }
  Vec2 FromSurface(QPointF point) const { return ToScreen((point - origin_) / scale_); }
  // Rectangles that share an edge on the screen share it on the surface.
  QRect ToSurface(const Rect& area) const {
    const QPoint topLeft = ToSurface(Vec2(area.x, area.Max().y)).toPoint();
    const QPoint bottomRight = ToSurface(Vec2(area.Max().x, area.y)).toPoint();
    return {topLeft, bottomRight - QPoint(1, 1)};
  }

 private:
  static constexpr qreal kRoundingSlack = 1e-3;

  Viewport(qreal scale, QPointF origin, QRectF surface) : scale_(scale), origin_(origin), surface_(surface) {}

  qreal scale_;
  QPointF origin_;
  QRectF surface_;
};

inline constexpr Rect kWholeScreen{0, 0, kDesignSize.x, kDesignSize.y};

}  // namespace platform::desktop
