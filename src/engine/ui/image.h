#pragma once

#include "engine/ui/graphic.h"

namespace engine {

// A tinted sprite, stretched over the rectangle with its slice borders kept. Without a sprite it shows nothing, unless
// it is `solid`.
class Image : public Graphic {
 public:
  enum class FillFrom { Left, Right, Bottom, Top };

  explicit Image(Sprite shown = {}) : sprite(std::move(shown)) {}

  Sprite sprite;
  bool solid = false;  // Without a sprite: a plain rectangle of the colour.
  bool keepAspect = false;
  Blend blend = Blend::Normal;
  float fillAmount = 1;  // How much of it is seen.
  FillFrom fillFrom = FillFrom::Left;

  void SetNativeSize();
  Vec2 PreferredSize(float width) const override;
  void Paint(Brush& brush) const override;
};

}  // namespace engine
