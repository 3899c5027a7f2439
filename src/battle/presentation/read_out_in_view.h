#pragma once

#include <optional>

#include "engine/prelude.h"

// Slides a damage read-out so that what it shows stays on the field between the menus, whole and readable, also when
// its figure or castle stands at the screen's edge.
class ReadOutInView : public Component {
 public:
  float margin = 8;       // Screen pixels left free at the edges.
  float fieldBottom = 0;  // Screen pixels from the bottom edge to the field: the status menu.
  float fieldTop = 0;     // From the top edge to the field: the header.

 private:
  void OnLateUpdate() override;

  std::optional<Vec3> home_;  // The local position it was given, before any slide.
};
