#pragma once

#include <array>

#include "engine/prelude.h"

enum class AnimationDisplayPoint { Up, Down, Right, Left, Center };

// The places around a participant at which effects and read-outs appear.
class AnimationPositionDisplay : public Component {
 public:
  std::array<Ref<SceneObject>, 5> position;  // By AnimationDisplayPoint.

  Ref<SceneObject> PointTransform(AnimationDisplayPoint point) const {
    return position.at(static_cast<std::size_t>(point));
  }
  Vec3 DisplayAt(AnimationDisplayPoint point) const { return PointTransform(point)->Position(); }
};
