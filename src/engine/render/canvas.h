#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

// Screen canvases from this order up lie over the web view, and take the input from it while they show anything.
inline constexpr int kAboveWebView = 1000;

// The root of widgets, which it draws in the tree's order.
class Canvas : public Component {
 public:
  enum class Space { Screen, World };

  explicit Canvas(int order = 0, Space canvasSpace = Space::Screen) : sortOrder(order), space(canvasSpace) {}

  // A canvas within another stays where it is laid out, and only takes its own place in the order.
  int sortOrder;
  // An outermost screen canvas gives its object the screen's rectangle when it wakes. One in the world is seen by the
  // cameras like a sprite, and takes no input.
  Space space;
  // Of an outermost screen canvas: a world position below it is a screen position divided by this.
  float pixelsPerUnit = 1;

 protected:
  void OnWake() override;
};

// Fades everything at and below its object, and decides whether that takes input.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};

// Cuts what is below its object, on a screen canvas, to the object's rectangle; for the pointer too.
class ClipArea : public Component {};

// The live screen canvases, back to front.
std::vector<Ref<Canvas>> ScreenCanvases();

// For an object on a screen canvas: the upright bounds of its rectangle in screen pixels, and a screen point in its
// space.
Rect ScreenRectOf(const SceneObject& object);
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);

}  // namespace engine
