#pragma once

#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace engine {

inline constexpr TextStyle kTestText{.size = 20, .lineHeight = 1};
inline constexpr ButtonStyle kTestButton{{}, kTestText, {200, 80}};
inline constexpr Vec2 kScreenCenter{375, 667};

// An empty screen canvas to build on. The fake fonts make an ASCII letter half an em wide.
class WidgetTest : public EngineTest {
 public:
  // The bounds of each quad that is drawn now.
  std::vector<Rect> DrawnAreas() {
    std::vector<Rect> areas;
    for (const auto& quad : Draw().quads) {
      areas.push_back(Rect::Between(quad.corners[0].position, quad.corners[2].position));
    }
    return areas;
  }

  SceneObject& owner = SceneObject::Create("Scene");
  Ui screen = Ui(owner).Canvas("Screen");
};

MATCHER_P4(IsArea, x, y, width, height, "") {
  *result_listener << arg.x << ", " << arg.y << ", " << arg.width << " x " << arg.height;
  return glm::distance(glm::vec4(arg.x, arg.y, arg.width, arg.height), glm::vec4(x, y, width, height)) < 0.01f;
}

inline Rect AreaOf(const Ui& widget) { return ScreenRectOf(widget.Object()); }

}  // namespace engine
