/*
 * Shows a combo number with a short punch of its scale. ShowCombo sets the deadline to DisplayTime
 * from now, so a further combo prolongs the display, and the check started in OnStart hides the
 * object once the deadline has passed.
 */
#include "battle/presentation/combo_counter.h"

#include "battle/presentation/menu_manager.h"
#include "engine/ui/text.h"

void ComboCounter::OnStart() {
  EveryFrame(this, [this] {
    if (Time::Now() > disableTime) Object().SetActive(false);
  });
}

void ComboCounter::ShowCombo(int n) {
  Create(MenuManager::Instance()->Object(), kTemplate);
  Object().SetActive(true);
  numberLbl->SetText(std::to_string(n));
  Tween::PunchScale(Object(), {0.1f, 0.1f, 0}, {.time = 0.5f});
  disableTime = Time::Now() + DisplayTime;
}
