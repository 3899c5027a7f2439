/*
 * Fades the plate towards faint or whole at a steady rate.
 */
#include "battle/presentation/plate_gives_way.h"

#include <algorithm>

#include "engine/render/canvas.h"

void PlateGivesWay::OnUpdate() {
  const float goal = isCovered_ ? kFaint : 1;
  isCovered_ = false;
  if (alpha_ == goal) return;
  // A frame of 0.03 s moves the alpha by 0.03 * 0.8 / 0.15 = 0.16.
  const float step = Time::Delta() * (1 - kFaint) / kFadeSeconds;
  alpha_ = goal < alpha_ ? std::max(goal, alpha_ - step) : std::min(goal, alpha_ + step);
  for (const auto& group : groups) {
    if (group) group->alpha = alpha_;
  }
}
