/*
 * Places screen canvases over the screen, lists them for drawing, and converts between the screen
 * and an object's own space. The outermost canvas above an object decides which lens those
 * conversions use.
 */
#include "engine/render/canvas.h"

#include <algorithm>

#include "engine/render/lens.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"

namespace engine {
namespace {

const Canvas* OutermostCanvas(const SceneObject& object) {
  const Canvas* outermost = nullptr;
  for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
    if (const auto canvas = above->Get<Canvas>()) outermost = canvas.Get();
  }
  return outermost;
}

// Outside any canvas, world units are taken for pixels.
Lens LensFor(const SceneObject& object) {
  const Canvas* canvas = OutermostCanvas(object);
  return canvas ? Lens::OfCanvas(canvas->Object()) : Lens();
}

void CollectScreenCanvases(const SceneObject& object, bool onScreen, std::vector<Ref<Canvas>>& canvases) {
  if (!object.IsActiveInScene()) return;
  if (const auto canvas = object.Get<Canvas>()) {
    // A canvas that is not live hides all below it, and so does a world canvas, unless it lies
    // within a screen canvas.
    if (!canvas->IsLive() || (!onScreen && canvas->space == Canvas::Space::World)) return;
    canvases.push_back(canvas);
    onScreen = true;
  }
  for (const auto& child : object.ChildList()) CollectScreenCanvases(*child, onScreen, canvases);
}

}  // namespace

void Canvas::OnWake() {
  if (space != Space::Screen || OutermostCanvas(Object()) != this) return;
  const Vec2 screen = ScreenSize();
  const Vec3 parentScale = Object().Parent() ? Object().Parent()->WorldScale() : Vec3(1);
  Object().SetAnchoring({.sizeDelta = screen});
  // Dividing by the parent's scale cancels it, which a scale of zero would not allow. With 100
  // pixels per unit and a screen of 1920 by 1080, the scale below an unscaled parent is 0.01 and
  // the position (9.6, 5.4, 0).
  if (parentScale.x * parentScale.y * parentScale.z != 0) Object().SetLocalScale(1 / pixelsPerUnit / parentScale);
  Object().SetRotation(kNoRotation);
  Object().SetPosition({screen / 2.0f / pixelsPerUnit, 0});
}

std::vector<Ref<Canvas>> ScreenCanvases() {
  std::vector<Ref<Canvas>> canvases;
  for (const auto& object : TopObjects()) CollectScreenCanvases(*object, false, canvases);
  // Stable, so canvases of equal order keep the tree's order.
  std::ranges::stable_sort(canvases, {}, [](const auto& canvas) { return canvas->sortOrder; });
  return canvases;
}

Rect ScreenRectOf(const SceneObject& object) { return LensFor(object).BoundsOf(object); }

// Solved in the object's x-y plane alone, since widgets are often scaled to nothing along z.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
  const Lens lens = LensFor(object);
  const Mat4 toView = lens.worldToView * object.LocalToWorld();
  const glm::mat2 axes(toView);
  // An object scaled to nothing along x or y has no inverse; every point then maps to its origin.
  if (glm::determinant(axes) == 0) return Vec2(0);
  return glm::inverse(axes) * (screenPoint - lens.center - Vec2(toView[3]));
}

}  // namespace engine
