/*
 * Finds the nearest control and takes its look once, on construction, then shades and scales the
 * quads passed to it on their way to the target brush.
 */
#include "engine/ui/control_brush.h"

#include "engine/scene/scene_object.h"

namespace engine {

ControlBrush::ControlBrush(Brush& target, const Graphic& graphic)
    : target_(target), control_(graphic.Object().GetInParents<Selectable>()) {
  if (control_ && control_->showsState) look_ = control_->CurrentLook();
  look_.shade.a *= graphic.opacity;
  if (look_.scale != 1) {
    // A scale other than 1 can only have come from the control, so `control_` is set here.
    const SceneObject& owner = control_->Object();
    center_ = graphic.Object().ToLocal(owner.ToWorld(Vec3(owner.LocalRect().Center(), 0)));
  }
}

void ControlBrush::Draw(const std::array<Vec3, 4>& corners, const std::shared_ptr<const platform::Picture>& picture,
                        const Rect& part, Color tint, Blend blend) {
  std::array<Vec3, 4> moved = corners;
  for (Vec3& corner : moved) corner = center_ + (corner - center_) * look_.scale;
  target_.Draw(moved, picture, part, tint * look_.shade, blend);
}

}  // namespace engine
