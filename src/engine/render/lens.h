#pragma once

#include "engine/base/math.h"
#include "platform/draw_list.h"

namespace engine {

class Camera;
class SceneObject;

// How the world falls on the screen for one camera or screen canvas, as things stand now. In view space the viewer is
// at the origin and looks along +z.
struct Lens {
  static Lens Of(const Camera& camera);
  // For the object of an outermost screen canvas.
  static Lens OfCanvas(const SceneObject& root);

  Mat4 worldToView{1};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Rect area;       // What it fills of the screen.
  Vec2 center{0};  // Where the view's axis meets the screen.
  float zoom = 1;  // Pixels to a unit; with perspective, at a distance of 1.
  bool perspective = false;
  float nearClip = 0;

  Vec3 ToView(Vec3 worldPoint) const { return worldToView * glm::vec4(worldPoint, 1); }
  platform::Corner Project(Vec3 viewPoint) const {
    const float w = perspective ? viewPoint.z : 1;
    return {center + Vec2(viewPoint) * (zoom / w), w};
  }
  // The upright screen bounds of an object's rectangle.
  Rect BoundsOf(const SceneObject& object) const;
};

}  // namespace engine
