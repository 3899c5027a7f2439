#pragma once

#include <chrono>
#include <initializer_list>
#include <string_view>

#include "engine/prelude.h"

namespace Norvet::Common {

// Points that recover step by step on the server's clock, shown as a text and a gauge.
class PointManager {
 public:
  // Any std::chrono::sys_time converts to it.
  using ServerTime = std::chrono::sys_time<std::chrono::duration<double>>;

  int point = 0;
  int maxPoint = 0;
  int recoveryPoint = 0;
  float recoveryInterval = 0;
  Ref<Text> pointText;
  Ref<Slider> pointGauge;

  void Init(int pointNow, int maximum, ServerTime lastRecoveryTime, ServerTime requestTime);
  // Takes one step at most, so the owner calls it every frame.
  void UpdateRecovery();
  // Leaves the text and the gauge as they are.
  void RecoveryFull() { point = maxPoint; }
  void SetText() const;
  void SetGauge() const { SetGauge(pointGauge, point, maxPoint); }
  // The server's time now, as far as it can be told from the last request.
  ServerTime getDtTime() const;

  static void SetText(const Ref<Text>& label, std::initializer_list<std::string_view> pieces);
  static void SetGauge(const Ref<Slider>& gauge, int value, int maximum);

 private:
  ServerTime lastRecoveryTime_;
  ServerTime dtTime_;
  double realStartTime_ = 0;
};

}  // namespace Norvet::Common
