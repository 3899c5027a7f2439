/*
 * Shows the process's processor load and resident memory, and colours the processor plate by load.
 * At the start the build type decides whether the plates are visible; a looping sequence then
 * takes a reading, writes it and waits out the interval in real time. The load is a difference
 * between two readings, so the controller keeps the last one.
 */
#include "debug/overlays/performance_updater_controller.h"

#include "debug/overlays/traffic_light.h"
#include "engine/runtime.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/settings.h"
#include "platform/device.h"

namespace {

constexpr float kCalm = 25;
constexpr float kBusy = 75;
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

bool ShowsUsage(BuildType type) {
  return type == BuildType::debug || type == BuildType::staging || type == BuildType::staging2;
}

Color TrafficLight(float percent) {
  // Both limits belong to the lower colour: 25 is still green, 25.1 is yellow, 75 is yellow and
  // 75.1 red.
  if (percent <= kCalm) return traffic_light::kGreen;
  return percent <= kBusy ? traffic_light::kYellow : traffic_light::kRed;
}

}  // namespace

void PerformanceUpdaterController::OnStart() {
  const bool shown = ShowsUsage(Settings::Instance()->Buildtype);
  Object().SetActive(shown);
  for (const Ref<Component>& part :
       std::initializer_list<Ref<Component>>{cpuUsage, memoryUsage, cpuUsageBg, memoryUsageBg}) {
    part->Object().SetActive(shown);
  }
  Run(UpdateReadOut());
}

Sequence PerformanceUpdaterController::UpdateReadOut() {
  while (true) {
    const float value = getCurrentCpuUsage();
    cpuUsage->SetText("CPU = " + FloatText(value) + "%");
    cpuUsageBg->color = TrafficLight(value);
    memoryUsage->SetText(fmt::format("MEM = {:.0f} MB", getAvailableRAM()));
    co_await RealSeconds(kInterval);
  }
}

float PerformanceUpdaterController::getCurrentCpuUsage() {
  const double cpuSeconds = Platform().device.Usage().cpuSeconds;
  const double now = Time::RealNow();
  // Each call replaces the stored reading, so a second caller would shorten the span that the next
  // figure covers.
  const double previousCpu = std::exchange(lastCpuSeconds_, cpuSeconds);
  const double previousTime = std::exchange(lastRealTime_, now);
  // A negative stored value marks the first call, which has nothing to compare with. The test of
  // the clock also keeps the division below from a zero span.
  if (previousCpu < 0 || now <= previousTime) return 0;
  // Tenths are as fine as a glance can read.
  return static_cast<float>(RoundHalfEven((cpuSeconds - previousCpu) / (now - previousTime) * 1000) / 10);
}

float PerformanceUpdaterController::getAvailableRAM() const {
  return static_cast<float>(Platform().device.Usage().residentBytes / kBytesPerMegabyte);
}
