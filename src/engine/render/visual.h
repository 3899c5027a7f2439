#pragma once

#include <array>
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "platform/draw_list.h"

namespace engine {

using platform::Blend;

// Takes a visual's quads in its object's own space. The renderer behind it places, projects, fades and clips them.
class Brush {
 public:
  // `part` is in fractions of the picture. No picture is a plain fill.
  virtual void Draw(const std::array<Vec3, 4>& corners, const std::shared_ptr<const platform::Picture>& picture,
                    const Rect& part, Color tint, Blend blend) = 0;
  void Draw(const Rect& area, const std::shared_ptr<const platform::Picture>& picture, const Rect& part, Color tint,
            Blend blend = Blend::Normal);

  // The world directions of the screen's right and up, for what faces the viewer.
  virtual Vec3 ViewRight() const = 0;
  virtual Vec3 ViewUp() const = 0;
  // The same in the object's own space, of length 1.
  std::array<Vec3, 2> ViewAxesIn(const SceneObject& object) const;

 protected:
  ~Brush() = default;
};

// A component that is seen while it is live. Below a canvas it is drawn in the tree's order; elsewhere by the cameras,
// sorted by `sortOrder` and then from far to near.
class Visual : public Component {
 public:
  Color color;
  int sortOrder = 0;

  void SetAlpha(float alpha) { color.a = alpha; }
  virtual void Paint(Brush& brush) const = 0;
  // Whether it keeps to its object's rectangle, or near it, and so need not be painted while that is out of sight.
  virtual bool KeepsToRect() const { return false; }
};

}  // namespace engine
