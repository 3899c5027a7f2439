/*
 * Turns sprites and lines into quads in their object's own space and hands them to a Brush. A
 * sprite is painted as one strip over its full width, then its shine as further strips over parts
 * of it, so flipping and cropping are worked out in one place. A line becomes one quad for each
 * pair of neighbouring points.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// The band is this many ever narrower strips of the sprite added to itself, which softens its edges.
constexpr int kShineStrips = 4;
constexpr float kShineStripAlpha = 0.45f;

}  // namespace

Rect SpriteRenderer::Bounds() const {
  const Vec2 extent = size.value_or(sprite.Size() / sprite.pixelsPerUnit);
  // The pivot is mirrored with the picture. At 0.25 on a sprite 4 wide it becomes 0.75 when
  // flipped, and the bounds run from -3 to 1.
  const Vec2 pivot(flipX ? 1 - sprite.pivot.x : sprite.pivot.x, sprite.pivot.y);
  return Rect::Between(-pivot * extent, (1.0f - pivot) * extent);
}

void SpriteRenderer::Paint(Brush& brush) const {
  if (!sprite || !sprite.texture->IsFilled()) return;
  PaintStrip(brush, 0, 1, color, blend);
  if (shineWidth <= 0) return;
  // Strips are measured along the picture, but the shine's place is counted from the left as seen,
  // so a flip mirrors it.
  const float middle = flipX ? 1 - shineLocation : shineLocation;
  for (int strip = 1; strip <= kShineStrips; ++strip) {
    // A shineWidth of 0.4 gives reaches of 0.05, 0.1, 0.15 and 0.2, so the middle is lit four
    // times and the rim once.
    const float reach = shineWidth / 2 * static_cast<float>(strip) / kShineStrips;
    PaintStrip(brush, Clamp01(middle - reach), Clamp01(middle + reach),
               colors::kWhite.WithAlpha(color.a * kShineStripAlpha), Blend::Additive);
  }
}

// `from` and `to` are fractions of the picture's width.
void SpriteRenderer::PaintStrip(Brush& brush, float from, float to, Color tint, Blend stripBlend) const {
  // Clamping leaves nothing of a strip that lies wholly beyond an edge.
  if (from >= to) return;
  const Rect bounds = Bounds();
  const float start = flipX ? bounds.Max().x : bounds.x;
  // A flipped strip starts at the right edge and has a negative width, so the picture runs
  // leftwards while `part` stays as it is.
  const float width = flipX ? -bounds.width : bounds.width;
  const Rect& part = sprite.part;
  brush.Draw(Rect{start + width * from, bounds.y, width * (to - from), bounds.height}, sprite.texture->Picture(),
             {part.x + part.width * from, part.y, part.width * (to - from), part.height}, tint, stripBlend);
}

// Each stretch is a ribbon turned to the viewer.
void LineRenderer::Paint(Brush& brush) const {
  const auto [right, up] = brush.ViewAxesIn(Object());
  const Vec3 forward = glm::cross(right, up);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = points[i - 1];
    const Vec3 to = points[i];
    const Vec3 across = glm::cross(forward, to - from);
    // A stretch with no length, or one that points straight along the view, has no sideways
    // direction; normalizing it would divide by zero, so `up` stands in.
    const Vec3 side = (glm::length(across) > 0 ? glm::normalize(across) : up) * (width / 2);
    brush.Draw({from - side, to - side, to + side, from + side}, nullptr, {0, 0, 1, 1}, color, Blend::Normal);
  }
}

}  // namespace engine
