#pragma once

#include "engine/render/visual.h"

namespace engine {

// A visual that fills its object's rectangle, where the pointer can hit it.
class Graphic : public Visual {
 public:
  // A second alpha, multiplied with the colour's, for fades that must leave the colour alone.
  float opacity = 1;
  // Whether it takes the pointer, for itself or a parent, and keeps it from what lies behind.
  bool takesPointer = false;

  // The size that it asks of a layout, given the width it may take (0: any).
  virtual Vec2 PreferredSize(float /*width*/) const { return Vec2(0); }
  bool KeepsToRect() const override { return true; }
};

// Takes the pointer and shows nothing.
class HitArea : public Graphic {
 public:
  HitArea() { takesPointer = true; }
  void Paint(Brush&) const override {}
};

}  // namespace engine
