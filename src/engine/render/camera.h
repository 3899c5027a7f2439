#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "platform/images.h"

namespace engine {

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
LayerMask MaskOf(std::string_view layerName);

// Shows the world along its object's +z.
class Camera : public Component {
 public:
  // The first live one whose object has the tag "MainCamera".
  static Ref<Camera> Main();

  bool orthographic = false;
  float fieldOfView = 60;      // Vertical.
  float orthographicSize = 5;  // Half the height seen.
  float nearClip = 0.1f;       // An orthographic camera has none: it sees behind itself too.
  Rect viewport{0, 0, 1, 1};   // In fractions of the screen; beyond 0 to 1 it shows in a wider window's bars.
  LayerMask layers = kAllLayers;
  std::optional<Color> background;
  int sortOrder = -100;  // Cameras and screen canvases are drawn in one order, the lowest first.

  // Screen points are in pixels, y up, with the distance along the view in z.
  Vec3 WorldToScreen(Vec3 worldPoint) const;
  Vec3 ScreenToWorld(Vec3 screenPoint) const;
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  // What this camera alone sees now, painted into pixels at the screen's size.
  platform::Bitmap Render() const;
};

}  // namespace engine
