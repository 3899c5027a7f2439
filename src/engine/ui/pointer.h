#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// How far the pointer moves, in screen pixels, before a press becomes a drag.
inline constexpr float kDragThreshold = 10;

enum class PointerAction { Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Scroll };

// In screen pixels, y up.
struct PointerData {
  Vec2 position{0};
  Vec2 delta{0};  // Since the last step of a drag; of a scroll, how far to scroll.
  Vec2 pressPosition{0};
};

// A component that the pointer can work. An action goes to the nearest live handler of it at or above the graphic that
// was hit. The release goes to whoever took the press, wherever it happens; a drag that finds a handler cancels the
// click.
class PointerHandler : public Component {
 public:
  virtual bool Handles(PointerAction action) const = 0;
  virtual void OnPointer(PointerAction action, const PointerData& pointer) = 0;
};

// Handles the actions that someone listens for.
class PointerArea : public PointerHandler {
 public:
  Event<const PointerData&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

  bool Handles(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;
};

namespace Pointer {

// The objects whose graphics take the pointer at that point, the frontmost first.
std::vector<Ref<SceneObject>> HitsAt(Vec2 screenPoint);
// The object at or above `object` that would get the action.
Ref<SceneObject> HandlerOf(const Ref<SceneObject>& object, PointerAction action);
// Gives it the action, and returns it.
Ref<SceneObject> Send(const Ref<SceneObject>& object, PointerAction action, const PointerData& pointer);

// The object that would be clicked if the pointer were released now.
Ref<SceneObject> ClickCandidate();
// Whether the press that is going on has become a drag that someone handles.
bool IsDragging();

}  // namespace Pointer
}  // namespace engine
