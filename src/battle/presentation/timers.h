#pragma once

#include <chrono>
#include <functional>

#include "engine/prelude.h"

// Counts down in game time, and reports the whole seconds left in every frame. It does not stop by itself.
class TimerObject : public Component {
 public:
  std::function<void(int)> callBack;
  float limitTime = 0;
  bool timerStart = false;

  void StartTimer(int seconds, std::function<void(int)> callback);
  // Goes on from where it stands.
  void StartTimer();
  void StopTimer() { timerStart = false; }
  void SetTimer(int seconds);
  void SyncTime(int seconds) { limitTime = static_cast<float>(seconds); }

 private:
  void OnStart() override;
  void Tick();
};

// A countdown in plain seconds, on the TimerObject of its own object.
class GameCountdown : public Component {
 public:
  Ref<TimerObject> timer;
  int time = 3;
  Ref<Text> timeText;
  int synctime = 0;

  void StartCountDown(int seconds);
  void HideCountDown();
  void TimerEvent(int t);
  void TestStart() { StartCountDown(time); }
  void TestSync() { Timer().SyncTime(synctime); }

 private:
  void OnStart() override { Timer(); }
  TimerObject& Timer();
};

// Counts down by the device's clock from its own start, in the text of its own object.
class TimeCount : public Component {
 public:
  int limitTime = 3;
  bool timer = false;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::chrono::system_clock::time_point startTime;
  Ref<Text> txt;
};
