/*
 * Assembles gauges from a frame, slider fills and a number, and stores the parts in the gauge
 * component that moves them. Slider gauges and the action point gauge share the same two helpers,
 * so they look alike.
 */
#include "battle/layout/gauges.h"

#include "foundation/theme/theme.h"

namespace {

constexpr float kNumbersToHeight = 0.74f;
constexpr float kMostActionPoints = 1000;

Widget<Slider> BuildFill(Ui gauge, std::string name, const GaugeLook& look, Color color) {
  SliderStyle style = theme::kGauge;
  // The caller draws the frame as a separate image, so the slider must not bring its own.
  style.frame = {};
  style.size = look.size;
  auto slider = gauge.Slider(std::move(name), style, color).Stretch();
  slider->fill->fillFrom = look.fillFrom;
  return slider;
}

Ref<Text> BuildNumbers(Ui gauge, float height) {
  // Negative insets let the text box reach 6 beyond the bar above and below: 40 for a bar of 28.
  return gauge.Group("Numbers").StretchY(-6, -6).Text("Value", theme::kNumber.Sized(height * kNumbersToHeight));
}

}  // namespace

void DressSliderGauge(Vexa::UI::GaugeSliderManager& gauge, const GaugeLook& look) {
  const Ui root = gauge.Object();
  // Without a frame there is no trail either, and `damageSlider` and `damageFill` are left
  // untouched.
  if (look.framed) {
    root.Image("Frame", theme::kGauge.frame).Stretch();
    gauge.damageSlider = BuildFill(root, "Trail", look, colors::kWhite).Hidden();
    gauge.damageFill = gauge.damageSlider->fill;
  }
  gauge.mainSlider = BuildFill(root, "Fill", look, look.color);
  if (look.numbers) gauge.valueText = BuildNumbers(root, look.size.y);
}

Widget<Vexa::UI::ActionPointBarFillGauge> BuildActionPointGauge(Ui parent, Vec2 size) {
  const auto root = parent.Image("ActionPointGauge", theme::kGauge.frame).Size(size);
  const auto gauge = root.Add<Vexa::UI::ActionPointBarFillGauge>();
  gauge->slider = BuildFill(root, "Fill", {.size = size}, theme::kGold);
  gauge->text = BuildNumbers(root, size.y);
  gauge->SetGaugeValue(0, kMostActionPoints);
  return Widget(gauge);
}
