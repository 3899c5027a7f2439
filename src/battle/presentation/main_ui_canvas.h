#pragma once

#include "engine/prelude.h"

namespace Vexa::UI {
class ActionPointBarFillGauge;
}

// What participants need of the battle's canvas.
class MainUICanvas : public Component {
 public:
  static Ref<MainUICanvas> Instance() { return instance; }

  Ref<Animator> cutInAnimator;
  Ref<Vexa::UI::ActionPointBarFillGauge> ActionPointBarFillGauge;
  Ref<Image> BuddyBlast_avatarImage;
  Ref<Image> BuddyBlast_buddyImage;

  // Shows the two images as they have been set.
  Sequence PlayBuddyBlastAnimation();

 private:
  void OnWake() override { instance = this; }

  static inline Ref<MainUICanvas> instance;
};
