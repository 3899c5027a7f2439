#pragma once

#include <optional>
#include <vector>

#include "engine/prelude.h"

// Slides a damage read-out so that what it shows stays on the field between the menus, whole and readable, also when
// its figure or castle stands at the screen's edge, and so that its numbers stop under its figure's plate rather than
// cover the name. One that would be wholly out of sight is left there.
class ReadOutInView : public Component {
 public:
  float margin = 8;       // Screen pixels left free at the edges.
  float fieldBottom = 0;  // Screen pixels from the bottom edge to the field: the status menu.
  float fieldTop = 0;     // From the top edge to the field: the header.
  // Buttons over the field, such as the buddy's: a read-out that would lie under one rises over it.
  std::vector<Ref<SceneObject>> keepClearOf;

 private:
  void OnLateUpdate() override;

  std::optional<Vec3> home_;  // The local position it was given, before any slide.
};
