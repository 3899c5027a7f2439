/*
 * Supplies the parts of Brush that do not depend on the renderer: rectangles as four corners, and
 * the view's axes in an object's space.
 */
#include "engine/render/visual.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Brush::Draw(const Rect& area, const std::shared_ptr<const platform::Picture>& picture, const Rect& part,
                 Color tint, Blend blend) {
  const Vec2 min = area.Min();
  const Vec2 max = area.Max();
  Draw({Vec3(min, 0), Vec3(max.x, min.y, 0), Vec3(max, 0), Vec3(min.x, max.y, 0)}, picture, part, tint, blend);
}

std::array<Vec3, 2> Brush::ViewAxesIn(const SceneObject& object) const {
  const glm::mat3 axes(object.LocalToWorld());
  // An object scaled to zero along an axis has no inverse, so its own x and y are used.
  if (glm::determinant(axes) == 0) return {Vec3(1, 0, 0), Vec3(0, 1, 0)};
  const glm::mat3 toLocal = glm::inverse(axes);
  return {glm::normalize(toLocal * ViewRight()), glm::normalize(toLocal * ViewUp())};
}

}  // namespace engine
