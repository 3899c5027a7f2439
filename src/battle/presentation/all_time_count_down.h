#pragma once

#include <string>

#include "engine/prelude.h"

class TimerObject;

// A label that counts down in minutes and seconds. It is hidden until it is first given a value.
class AllTimeCountDown : public Component {
 public:
  Ref<Text> timeText;      // On a child object.
  Ref<TimerObject> timer;  // The one on this object, unless it is set.

  // The label changes with the next frame.
  void StartCountDown(int seconds);
  // Shows the value, and stops the timer at it.
  void SetTimer(int seconds);
  // Shows the value, and leaves the timer alone.
  void SetCount(int secondsRemaining);
  void StopCountDown();
  void HideCountDown();
  // Corrects the time that is left, whether it runs or not.
  void SyncCountDown(int seconds);
  void TimerEvent(int t);

  // "01:15"; hours are dropped.
  static std::string TimeStringFromSeconds(int seconds);

 private:
  void OnWake() override;
  TimerObject& Timer();
  void Activate();
};
