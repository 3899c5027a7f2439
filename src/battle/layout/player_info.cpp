/*
 * Lays out a participant's info panel in code: emblem, name, level and job along the top, with
 * rows for hit points and kiai below. It creates a PlayerInfoPresenter on the panel and stores
 * each widget in its fields, so the returned presenter is the handle for later updates. The gauge
 * rows share one helper and one size.
 */
#include "battle/layout/gauges.h"
#include "battle/layout/participant.h"
#include "battle/presentation/job_icon.h"
#include "battle/presentation/player_info_presenter.h"
#include "foundation/theme/theme.h"

namespace {

using Gauge = Vexa::UI::PlayerGaugeSliderPresenter;

constexpr float kEmblemSize = 104;
constexpr float kTextLeft = 122;
constexpr float kGaugeLeft = 182;
// The gauges take the width that remains right of kGaugeLeft, so they end at the panel's right
// edge.
constexpr Vec2 kGaugeSize{kPlayerInfoSize.x - kGaugeLeft, 34};
constexpr float kHpTop = 50;
constexpr float kKiaiTop = 92;
constexpr TextStyle kLine = theme::kLabel.Bold().Aligned(Align::Left);

Ref<Gauge> BuildGaugeRow(Ui panel, std::string name, std::string caption, float top, Color color) {
  // "HP" names the gauge and "HPCaption" its caption, which fills the 182 - 122 = 60 pixels before
  // it.
  panel.Text(name + "Caption", theme::kHeading.Sized(23).Aligned(Align::Left), std::move(caption))
      .Size(kGaugeLeft - kTextLeft, kGaugeSize.y)
      .Left(kTextLeft)
      .Top(top);
  return BuildSliderGauge<Gauge>(panel, name, {.size = kGaugeSize, .color = color}).Left(kGaugeLeft).Top(top);
}

}  // namespace

Ref<PlayerInfoPresenter> BuildPlayerInfo(Ui parent) {
  const Ui panel = parent.Group("PlayerInfo").Size(kPlayerInfoSize);
  const auto info = panel.Add<PlayerInfoPresenter>();

  const auto emblem = panel.Image("JobIcon").Size(kEmblemSize, kEmblemSize).Left(4);
  info->JobIcon = emblem.Add<JobIcon>();
  info->JobIcon->icon = emblem;

  info->Name = panel.Text("Name", kLine.Sized(29).Plain()).Size(290, 42).Left(kTextLeft).Top(2);
  info->Level = panel.Text("Level", kLine.Aligned(Align::Right)).Size(120, 42).Right(170).Top(2);
  info->Job = panel.Text("Job", kLine).Size(170, 42).Right().Top(2);

  info->HPGauge = BuildGaugeRow(panel, "HP", "体力", kHpTop, Color::Hex(0x4cc25a));
  info->hpValueText = info->HPGauge->valueText->Object().Parent();
  info->KiaiGauge = BuildGaugeRow(panel, "Kiai", "気合", kKiaiTop, Color::Hex(0xf29a26));

  // Same size and place as the HP gauge, so the two coincide; it is translucent and has no frame
  // of its own.
  const GaugeLook shield{.size = kGaugeSize, .color = Color::Hex(0xffe14a, 0.85f), .framed = false};
  const auto plusHp = BuildSliderGauge<Gauge>(panel, "PlusHP", shield).Left(kGaugeLeft).Top(kHpTop);
  info->PlusHPGauge = plusHp;
  info->plusHpValueGaugeObject = plusHp;
  return info;
}
