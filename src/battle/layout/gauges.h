#pragma once

#include <string>

#include "battle/presentation/gauges.h"
#include "engine/ui/ui.h"

// The look of a slider gauge.
struct GaugeLook {
  Vec2 size{300, 28};
  Color color;
  Image::FillFrom fillFrom = Image::FillFrom::Left;
  bool framed = true;  // Else only the fill, to lie over another gauge of the same size.
  bool numbers = true;
};

// Puts the sliders and the numbers under the gauge's object.
void DressSliderGauge(Vexa::UI::GaugeSliderManager& gauge, const GaugeLook& look);

// A PlayerGaugeSliderPresenter or a GateGaugeSliderPresenter, to be placed like any widget.
template <class Gauge>
Widget<Gauge> BuildSliderGauge(Ui parent, std::string name, const GaugeLook& look) {
  const Ref<Gauge> gauge = parent.Group(std::move(name)).Size(look.size).Add<Gauge>();
  DressSliderGauge(*gauge, look);
  return Widget<Gauge>(gauge);
}

// Empty to begin with.
Widget<Vexa::UI::ActionPointBarFillGauge> BuildActionPointGauge(Ui parent, Vec2 size);
