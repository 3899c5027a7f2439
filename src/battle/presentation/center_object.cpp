/*
 * Switches its own object and drives a GameCountdown. Switching the object on or off hides the
 * countdown either way, so GameCountDownStart has to come after CenterObjectActive.
 */
#include "battle/presentation/center_object.h"

#include "battle/presentation/timers.h"

void CenterObject::CenterObjectActive(bool flg) {
  Object().SetActive(flg);
  gameCountdown->Object().SetActive(false);
}

void CenterObject::GameCountDownStart(int seconds) const {
  gameCountdown->Object().SetActive(true);
  gameCountdown->StartCountDown(seconds);
}

void CenterObject::HideCountDown() const { gameCountdown->HideCountDown(); }
