/*
 * Runs countdowns in two ways. TimerObject subtracts frame time and calls back in each frame while
 * it is started, below zero too, so GameCountdown, which writes the seconds as text, has to stop
 * it. TimeCount instead compares the device's clock with the moment it started.
 */
#include "battle/presentation/timers.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/text/numbers.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/services.h"

void TimerObject::StartTimer(int seconds, std::function<void(int)> callback) {
  callBack = std::move(callback);
  SyncTime(seconds);
  StartTimer();
}

void TimerObject::StartTimer() {
  if (!callBack) throw Failure("A timer cannot run without a callback");
  timerStart = true;
}

void TimerObject::SetTimer(int seconds) {
  StopTimer();
  SyncTime(seconds);
}

void TimerObject::OnStart() {
  EveryFrame(this, [this] { Tick(); });
}

void TimerObject::Tick() {
  if (!timerStart) return;
  limitTime -= Time::Delta();
  callBack(TruncateToInt(limitTime));
}

// Looked up on first use, so StartCountDown works even before OnStart has run.
TimerObject& GameCountdown::Timer() {
  if (!timer) timer = Object().Get<TimerObject>();
  return *timer;
}

void GameCountdown::StartCountDown(int seconds) {
  Timer().StartTimer(seconds, Guarded(this, [this](int t) { TimerEvent(t); }));
}

void GameCountdown::HideCountDown() {
  Timer().StopTimer();
  Object().SetActive(false);
}

void GameCountdown::TimerEvent(int t) {
  if (t < 0) return Timer().StopTimer();
  if (!timeText) return Log::Error("Text null");
  timeText->SetText(std::to_string(t));
}

void TimeCount::OnStart() {
  startTime = Platform().device.Now();
  txt = Object().Get<Text>();
}

void TimeCount::OnUpdate() {
  if (!timer) return;
  // Part seconds are dropped: with a limit of 3 and 1.9 seconds gone, the text says 2.
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Platform().device.Now() - startTime);
  txt->SetText(fmt::format("残り{}秒", std::max<std::int64_t>(limitTime - elapsed.count(), 0)));
}
