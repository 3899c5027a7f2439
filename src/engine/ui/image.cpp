#include "engine/ui/image.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/control_brush.h"

namespace engine {
namespace {

// The four lines that cut one axis into three bands: where they are, and where in the texture.
struct Cuts {
  std::array<float, 4> place;
  std::array<float, 4> texture;
};

// Borders keep their proportions: they all shrink when one pair has no room, and a picture that is sliced one way only
// scales them with the other.
float BorderScale(const Sprite& sprite, Vec2 size) {
  const Vec2 borders(sprite.slice.left + sprite.slice.right, sprite.slice.top + sprite.slice.bottom);
  float scale = 1;
  if (borders.y == 0) scale = size.y / sprite.Size().y;
  if (borders.x == 0) scale = size.x / sprite.Size().x;
  for (const int axis : {0, 1}) {
    if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
  }
  return scale;
}

Cuts CutAxis(const Sprite& sprite, const Rect& area, int axis, float borderScale) {
  const float low = axis == 0 ? sprite.slice.left : sprite.slice.bottom;
  const float high = axis == 0 ? sprite.slice.right : sprite.slice.top;
  const float pixels = sprite.texture->Size()[axis];
  const float from = area.Min()[axis];
  const float to = area.Max()[axis];
  const float partFrom = sprite.part.Min()[axis];
  const float partTo = sprite.part.Max()[axis];
  return {{from, from + low * borderScale, to - high * borderScale, to},
          {partFrom, partFrom + low / pixels, partTo - high / pixels, partTo}};
}

Rect Band(const std::array<float, 4>& x, const std::array<float, 4>& y, int column, int row) {
  return Rect::Between({x[column], y[row]}, {x[column + 1], y[row + 1]});
}

Rect FitInside(const Rect& area, Vec2 shape) {
  const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
  return Rect::Between(area.Center() - size / 2.0f, area.Center() + size / 2.0f);
}

Rect Filled(Rect area, float amount, Image::FillFrom from) {
  using enum Image::FillFrom;
  if (from == Right) area.x += area.width * (1 - amount);
  if (from == Top) area.y += area.height * (1 - amount);
  (from == Left || from == Right ? area.width : area.height) *= amount;
  return area;
}

// The piece of `part` that falls on `seen` when the whole falls on `area`.
Rect Cropped(const Rect& part, const Rect& area, const Rect& seen) {
  const Vec2 ratio = part.Size() / area.Size();
  return Rect::Between(part.Min() + (seen.Min() - area.Min()) * ratio, part.Max() + (seen.Max() - area.Max()) * ratio);
}

// The nine bands of a sliced picture over `area`, of which only the filled `amount` shows: the corners keep their size
// and the edges and the middle stretch.
void DrawSliced(Brush& brush, const Image& image, const Sprite& shown, const Rect& area, float amount) {
  const Rect filled = Filled(area, amount, image.fillFrom);
  const float borderScale = BorderScale(shown, area.Size());
  const Cuts x = CutAxis(shown, area, 0, borderScale);
  const Cuts y = CutAxis(shown, area, 1, borderScale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect band = Band(x.place, y.place, column, row);
      const Rect seen = amount < 1 ? band.Intersection(filled) : band;
      if (seen.IsEmpty()) continue;
      const Rect part = Cropped(Band(x.texture, y.texture, column, row), band, seen);
      brush.Draw(seen, shown.texture->Picture(), part, image.color, image.blend);
    }
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) Object().SetSize(sprite.Size());
}

Vec2 Image::PreferredSize(float /*width*/) const { return sprite.Size(); }

void Image::Paint(Brush& target) const {
  Rect area = Object().LocalRect();
  const float amount = Clamp01(fillAmount);
  if (area.IsEmpty() || !(amount > 0) || color.a * opacity <= 0) return;

  ControlBrush brush(target, *this);
  const Sprite& shown = brush.Control() ? brush.Control()->SpriteOf(*this) : sprite;
  if (!shown) {
    if (solid) brush.Draw(Filled(area, amount, fillFrom), nullptr, {0, 0, 1, 1}, color, blend);
    return;
  }
  if (!shown.texture->IsFilled() || shown.Size().x <= 0 || shown.Size().y <= 0) return;

  if (keepAspect) area = FitInside(area, shown.Size());
  DrawSliced(brush, *this, shown, area, amount);
}

}  // namespace engine
