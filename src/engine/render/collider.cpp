/*
 * Finds the nearest box that a ray enters, testing each live collider on the wanted layers in that
 * box's own space.
 */
#include "engine/render/collider.h"

#include <limits>

#include "engine/scene/find.h"

namespace engine {
namespace {

// How far along the ray it enters the box. A ray that starts inside does not hit it.
std::optional<float> DistanceTo(const Collider& box, const Ray& ray) {
  const glm::mat3 axes(box.Object().LocalToWorld());
  if (glm::determinant(axes) == 0) return std::nullopt;
  const Vec3 origin = box.Object().ToLocal(ray.origin) - box.center;
  // Not normalized again, so distances here equal those along the world ray: a box scaled by 2
  // halves both the direction and the way to it.
  const Vec3 direction = glm::inverse(axes) * ray.direction;
  const Vec3 half = glm::abs(box.size) / 2.0f;
  float enters = std::numeric_limits<float>::lowest();
  float leaves = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this pair of faces, the ray is between them all along or never; dividing would
    // give no usable number.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float low = (-half[axis] - origin[axis]) / direction[axis];
    const float high = (half[axis] - origin[axis]) / direction[axis];
    enters = std::max(enters, std::min(low, high));
    leaves = std::min(leaves, std::max(low, high));
  }
  // From z = -5 towards a unit box at 0, it enters at 4.5 and leaves at 5.5. A flat box has both
  // equal.
  return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers) {
  if (ray.direction == Vec3(0)) return std::nullopt;
  const Ray unit{ray.origin, glm::normalize(ray.direction)};
  std::optional<RayHit> nearest;
  for (const auto& collider : FindComponents<Collider>()) {
    if (!collider->IsLive() || !(layers >> collider->Object().EffectiveLayer() & 1)) continue;
    const auto distance = DistanceTo(*collider, unit);
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = RayHit{collider, unit.origin + unit.direction * *distance, *distance};
    }
  }
  return nearest;
}

}  // namespace engine
