/*
 * Switches the cut-in's object on, plays its state for its full length, and switches it off.
 */
#include "battle/presentation/main_ui_canvas.h"

#include "engine/animation/animator.h"

Sequence MainUICanvas::PlayBuddyBlastAnimation() {
  cutInAnimator->Object().SetActive(true);
  cutInAnimator->Play("BuddyBlastCutIn");
  co_await Seconds(cutInAnimator->StateLength());
  cutInAnimator->Object().SetActive(false);
}
