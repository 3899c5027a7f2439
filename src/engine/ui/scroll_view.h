#pragma once

#include "engine/ui/pointer.h"

namespace engine {

// A window on a larger `content`, moved by dragging or the wheel. It glides on, and stops at the content's edges.
class ScrollView : public PointerHandler {
 public:
  enum class Direction { Vertical, Horizontal };

  Event<Vec2> onValueChanged;  // With the new NormalizedPosition.
  Direction direction = Direction::Vertical;
  Ref<SceneObject> content;
  Ref<SceneObject> thumb;  // Of the scroll bar, if there is one.

  // (0, 0) shows the content's bottom-left, (1, 1) its top-right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);

  bool Handles(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;
};

}  // namespace engine
