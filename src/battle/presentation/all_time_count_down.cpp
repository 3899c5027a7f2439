/*
 * Shows a TimerObject's remaining seconds as a label. Each call that gives a time first activates
 * the object, then passes the time to the timer; while counting, the timer reports back through
 * TimerEvent, which rewrites the text.
 */
#include "battle/presentation/all_time_count_down.h"

#include "battle/presentation/timers.h"
#include "engine/ui/text.h"

void AllTimeCountDown::OnWake() { timeText->Object().SetActive(false); }

TimerObject& AllTimeCountDown::Timer() {
  // Looked up at first use and then kept, so a timer set beforehand wins.
  if (!timer) timer = Object().Get<TimerObject>();
  return *timer;
}

// Showing it for the first time wakes it, which hides the label; so this comes before the label is shown.
void AllTimeCountDown::Activate() { Object().SetActive(true); }

void AllTimeCountDown::StartCountDown(int seconds) {
  Activate();
  timeText->Object().SetActive(true);
  Timer().StartTimer(seconds, Guarded(this, [this](int t) { TimerEvent(t); }));
}

void AllTimeCountDown::SetTimer(int seconds) {
  Activate();
  SetCount(seconds);
  Timer().SetTimer(seconds);
}

void AllTimeCountDown::SetCount(int secondsRemaining) {
  timeText->Object().SetActive(true);
  timeText->SetText(TimeStringFromSeconds(secondsRemaining));
}

void AllTimeCountDown::StopCountDown() { Timer().StopTimer(); }

void AllTimeCountDown::HideCountDown() {
  StopCountDown();
  Object().SetActive(false);
}

void AllTimeCountDown::SyncCountDown(int seconds) {
  Activate();
  Timer().SyncTime(seconds);
}

void AllTimeCountDown::TimerEvent(int t) {
  // Zero is still shown as "00:00"; a value below it only stops the timer, and the label keeps its
  // last text.
  if (t < 0) return StopCountDown();
  timeText->SetText(TimeStringFromSeconds(t));
}

std::string AllTimeCountDown::TimeStringFromSeconds(int seconds) {
  // 3675 seconds are 61 minutes and 15 seconds; 61 % 60 leaves 1, hence "01:15".
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}
