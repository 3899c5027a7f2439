/*
 * Builds two equal plates in a column and hands their texts and backgrounds to a
 * PerformanceUpdaterController on the group, which later writes and colours them.
 */
#include "debug/overlays/layout/performance_read_out.h"

#include "debug/overlays/performance_updater_controller.h"
#include "foundation/theme/theme.h"

namespace {

constexpr Vec2 kPlate{290, 40};
constexpr TextStyle kFigure = theme::kLabel.Sized(22).Bold().Colored(theme::kInk).Plain();

struct Plate {
  Ref<Image> background;
  Ref<Text> text;
};

Plate BuildPlate(Ui parent, std::string name) {
  const auto plate = parent.Image(std::move(name), "Theme/Rounded").Size(kPlate).Tinted(theme::kPineLight);
  return {plate, plate.Text("Figure", kFigure).Stretch(6)};
}

}  // namespace

Ref<PerformanceUpdaterController> BuildPerformanceReadOut(Ui parent) {
  // Two plates and the gap between them: 40 * 2 + 6 = 86. The 6 must match the column's spacing.
  const auto group = parent.Group("Performance").Size(kPlate.x, kPlate.y * 2 + 6).Column(6);
  const auto readOut = group.Add<PerformanceUpdaterController>();
  const Plate cpu = BuildPlate(group, "Cpu");
  const Plate memory = BuildPlate(group, "Memory");
  // The controller uses all four references without a check when it starts, so none may be left
  // unset.
  readOut->cpuUsage = cpu.text;
  readOut->cpuUsageBg = cpu.background;
  readOut->memoryUsage = memory.text;
  readOut->memoryUsageBg = memory.background;
  return readOut;
}
