/*
 * Walks the screen canvases in drawing order and works out what surrounds each object: its clip,
 * alpha and whether it takes the pointer. Entering adds one object's share to what comes from
 * above, and both Walk, going down, and Surroundings::Of, climbing up, build on it, so the two
 * agree.
 */
#include "engine/ui/screen_walk.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

using Visitor = std::function<void(SceneObject&, const Surroundings&)>;

Surroundings Entering(const SceneObject& object, Surroundings outer) {
  if (const auto group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
    // Alphas multiply, so 0.5 within 0.5 gives 0.25. One group that lets the pointer through does
    // so for everything below it.
    outer.alpha *= group->alpha;
    outer.blocksPointer = outer.blocksPointer && group->blocksPointer;
  }
  // The clip is kept in screen pixels, so areas elsewhere than on a screen canvas add nothing to
  // it.
  if (const auto area = object.Get<ClipArea>(); area && area->IsEnabled() && IsOnScreenCanvas(object)) {
    outer.clip = outer.Clipped(ScreenRectOf(object));
  }
  return outer;
}

// A canvas within another has its own turn.
void Walk(SceneObject& object, const Surroundings& surroundings, const Visitor& visit) {
  // A parent comes before its children, as they lie in front of it.
  visit(object, surroundings);
  for (const auto& child : object.ChildList()) {
    if (child->IsActiveSelf() && !child->Get<Canvas>()) Walk(*child, Entering(*child, surroundings), visit);
  }
}

}  // namespace

Surroundings Surroundings::Of(const SceneObject& object) {
  const auto parent = object.Parent();
  return Entering(object, parent ? Of(*parent) : Surroundings{});
}

bool IsOnScreenCanvas(const SceneObject& object) {
  const auto canvas = object.GetInParents<Canvas>();
  return canvas && canvas->space == Canvas::Space::Screen;
}

void WalkScreen(const Visitor& visit) {
  // A nested canvas starts with what the groups and areas above it impose.
  for (const auto& canvas : ScreenCanvases()) Walk(canvas->Object(), Surroundings::Of(canvas->Object()), visit);
}

bool TakesPointerAt(const SceneObject& object, const Surroundings& surroundings, Vec2 screenPoint) {
  if (!surroundings.blocksPointer || (surroundings.clip && !surroundings.clip->Contains(screenPoint))) return false;
  const bool takes = std::ranges::any_of(object.ComponentList(), [](const auto& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    return graphic && graphic->takesPointer && graphic->IsLive();
  });
  // The second test is made in the object's own space, since the upright bounds of a turned object
  // also hold points outside it.
  return takes && ScreenRectOf(object).Contains(screenPoint) &&
         object.LocalRect().Contains(ScreenToLocal(object, screenPoint));
}

}  // namespace engine
