#pragma once

#include <vector>

#include "engine/prelude.h"

// Lets a figure's name and bars grow faint while a damage read-out lies over them, so that in a crowded field the
// numbers and words of a hit on the figure behind are read clear of this one's name, and brings them back once the
// read-out has gone.
class PlateGivesWay : public Component {
 public:
  static constexpr float kFaint = 0.2f;         // The plate's alpha under a read-out.
  static constexpr float kFadeSeconds = 0.15f;  // From whole to faint, and back.

  std::vector<Ref<CanvasGroup>> groups;  // Of the plate's canvases.

  // For this frame: a read-out asks again in each frame in which it lies over the plate.
  void Cover() { isCovered_ = true; }

 private:
  void OnUpdate() override;

  bool isCovered_ = false;  // Since the last update.
  float alpha_ = 1;
};
