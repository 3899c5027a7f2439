/*
 * Works out how world points land on screen pixels, for a camera or an outermost canvas. Both
 * makers fill the same fields, so projecting needs no case for the canvas: worldToView moves the
 * point, zoom scales it and center shifts it.
 */
#include "engine/render/lens.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {

Lens Lens::Of(const Camera& camera) {
  const Vec2 screen = ScreenSize();
  const Rect area = Rect::Between(camera.viewport.Min() * screen, camera.viewport.Max() * screen);
  const Quat rotation = camera.Object().Rotation();
  const Vec3 eye = camera.Object().ToWorld(Vec3(0));  // Unlike its position, this shakes.
  // Half the seen height in units; with perspective, at a distance of 1. An orthographicSize of 5
  // in an area 1080 pixels high gives a zoom of 540 / 5 = 108.
  const float halfHeight =
      camera.orthographic ? camera.orthographicSize : std::tan(glm::radians(camera.fieldOfView / 2));
  // The translation is multiplied on the right, so a point is shifted by -eye before it is turned.
  return {.worldToView = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye),
          .right = rotation * Vec3(1, 0, 0),
          .up = rotation * Vec3(0, 1, 0),
          .area = area,
          .center = area.Center(),
          .zoom = area.height / 2 / halfHeight,
          .perspective = !camera.orthographic,
          .nearClip = camera.nearClip};
}

// The canvas's own space is the screen's, wherever its object has been put.
Lens Lens::OfCanvas(const SceneObject& root) {
  const Quat rotation = root.Rotation();
  // Zoom stays 1. A rectangle that starts at (-960, -540) gives a center of (960, 540), which puts
  // that corner on pixel (0, 0).
  return {.worldToView = glm::inverse(root.LocalToWorld()),
          .right = rotation * Vec3(1, 0, 0),
          .up = rotation * Vec3(0, 1, 0),
          .area = Rect::Between(Vec2(0), ScreenSize()),
          .center = -root.LocalRect().Min()};
}

Rect Lens::BoundsOf(const SceneObject& object) const {
  const Rect& rect = object.LocalRect();
  const auto onScreen = [&](Vec2 point) { return Project(ToView(object.ToWorld(Vec3(point, 0)))).position; };
  Vec2 min = onScreen(rect.Min());
  Vec2 max = min;
  for (const Vec2 corner : {Vec2(rect.Max().x, rect.y), rect.Max(), Vec2(rect.x, rect.Max().y)}) {
    const Vec2 point = onScreen(corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::Between(min, max);
}

}  // namespace engine
