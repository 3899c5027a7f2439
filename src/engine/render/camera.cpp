#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/lens.h"
#include "engine/scene/find.h"

namespace engine {
namespace {

constexpr std::string_view kMainTag = "MainCamera";
// A point level with the eye has no place on the screen; it is taken to be this far ahead.
constexpr float kLeastDepth = 1e-6f;

bool IsMain(const Ref<Camera>& camera) {
  return camera && camera->IsEnabled() && camera->Object().IsActiveInScene() && camera->Object().tag == kMainTag;
}

}  // namespace

LayerMask MaskOf(std::string_view layerName) { return LayerMask{1} << LayerNamed(layerName); }

// Billboards ask every frame, so the answer is kept for as long as it holds.
Ref<Camera> Camera::Main() {
  static Ref<Camera> main;
  if (IsMain(main)) return main;
  const auto cameras = FindComponents<Camera>();
  const auto found = std::ranges::find_if(cameras, IsMain);
  main = found == cameras.end() ? nullptr : *found;
  return main;
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Lens lens = Lens::Of(*this);
  const Vec3 point = lens.ToView(worldPoint);
  return {lens.Project({point.x, point.y, point.z == 0 ? kLeastDepth : point.z}).position, point.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
  const Lens lens = Lens::Of(*this);
  const Vec2 across = (Vec2(screenPoint) - lens.center) / lens.zoom * (orthographic ? 1 : screenPoint.z);
  return Object().ToWorld(Vec3(0)) + Object().Rotation() * Vec3(across, screenPoint.z);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  const Vec3 origin = ScreenToWorld({screenPoint, 0});
  return {origin, glm::normalize(ScreenToWorld({screenPoint, 1}) - origin)};
}

}  // namespace engine
