#pragma once

#include <optional>

#include "engine/render/camera.h"

namespace engine {

// A box in its object's space that rays can hit while it is live. It may be flat.
class Collider : public Component {
 public:
  explicit Collider(Vec3 boxSize = Vec3(1)) : size(boxSize) {}

  Vec3 center{0};
  Vec3 size;
};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

// The nearest hit on those layers.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers);

}  // namespace engine
