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
  Ref<SceneObject> thumb;  // Of the scroll bar, if there is one. It travels over its parent.

  // (0, 0) shows the content's bottom-left, (1, 1) its top-right.
  Vec2 NormalizedPosition() const;
  // What has just been added to the content counts.
  void SetNormalizedPosition(Vec2 position);

  bool Handles(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;

 protected:
  void OnDisable() override;

 private:
  void OnLateUpdate() override;

  int Axis() const { return direction == Direction::Horizontal ? 0 : 1; }
  // How much larger the content is than the view, and how much of that lies to its left and below it.
  Vec2 Overhang() const;
  Vec2 Offset() const;
  void MoveTo(float offset);
  void Glide();
  void ShowThumb();

  bool dragging_ = false;
  float draggedThisFrame_ = 0;
  float speed_ = 0;  // Of the content, per second.
  Vec2 reportedOffset_{0};
  Vec2 reportedOverhang_{-1};
};

}  // namespace engine
