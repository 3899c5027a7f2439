#pragma once

#include <optional>
#include <vector>

#include "engine/render/visual.h"

namespace engine {

// A sprite on its object's x-y plane, seen from both sides.
class SpriteRenderer : public Visual {
 public:
  explicit SpriteRenderer(Sprite shown = {}) : sprite(std::move(shown)) {}

  Sprite sprite;
  std::optional<Vec2> size;  // In the object's units; else the sprite's own.
  Blend blend = Blend::Normal;
  bool flipX = false;

  // A band of light across the sprite: where it is (0 to 1, from the left), and how wide. No width, no band.
  float shineLocation = 0;
  float shineWidth = 0;

  // In the object's own space.
  Rect Bounds() const;
  void Paint(Brush& brush) const override;

 private:
  void PaintStrip(Brush& brush, float from, float to, Color tint, Blend stripBlend) const;
};

// A line through points of its object's space.
class LineRenderer : public Visual {
 public:
  std::vector<Vec3> points;
  float width = 0.02f;

  void Paint(Brush& brush) const override;
};

}  // namespace engine
