#pragma once

#include <functional>
#include <optional>

#include "engine/base/math.h"

namespace engine {

class SceneObject;

// What the canvas groups and clip areas at and above an object do to it.
struct Surroundings {
  std::optional<Rect> clip;  // In screen pixels.
  float alpha = 1;
  bool blocksPointer = true;

  static Surroundings Of(const SceneObject& object);
  Rect Clipped(const Rect& screenArea) const { return clip ? clip->Intersection(screenArea) : screenArea; }
};

bool IsOnScreenCanvas(const SceneObject& object);

// The active objects of the screen canvases, back to front. The visitor must not change the tree.
void WalkScreen(const std::function<void(SceneObject&, const Surroundings&)>& visit);

// Whether a graphic on the object takes the pointer at that point.
bool TakesPointerAt(const SceneObject& object, const Surroundings& surroundings, Vec2 screenPoint);

}  // namespace engine
