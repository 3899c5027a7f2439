#pragma once

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace engine {

// Passes a graphic's quads on with its opacity and the look of the nearest control at or above it.
class ControlBrush final : public Brush {
 public:
  ControlBrush(Brush& target, const Graphic& graphic);

  const Ref<Selectable>& Control() const { return control_; }

  using Brush::Draw;
  void Draw(const std::array<Vec3, 4>& corners, const std::shared_ptr<const platform::Picture>& picture,
            const Rect& part, Color tint, Blend blend) override;
  Vec3 ViewRight() const override { return target_.ViewRight(); }
  Vec3 ViewUp() const override { return target_.ViewUp(); }

 private:
  Brush& target_;
  Ref<Selectable> control_;
  Look look_;
  Vec3 center_{0};  // The control's, in the graphic's space.
};

}  // namespace engine
