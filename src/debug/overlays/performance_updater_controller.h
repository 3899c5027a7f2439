#pragma once

#include "engine/prelude.h"

// A read-out of the processor time and memory that the game takes, every second, in debug and staging builds only.
class PerformanceUpdaterController : public Component {
 public:
  static constexpr float kInterval = 1;

  Ref<Text> cpuUsage;
  Ref<Text> memoryUsage;
  Ref<Image> cpuUsageBg;
  Ref<Image> memoryUsageBg;

  // Percent of one core since the last reading; 0 at the first.
  float getCurrentCpuUsage();
  // Megabytes in memory.
  float getAvailableRAM() const;

 private:
  void OnStart() override;
  Sequence UpdateReadOut();

  double lastCpuSeconds_ = -1;
  double lastRealTime_ = 0;
};
