/*
 * Runs the oldest header's gauges: each holds a value and a maximum, recovers the value over time,
 * and draws a bar, its end cap and a thin step bar for the progress to the next gain. Every frame
 * a gauge starts a recovery if it is not full and none is running, then redraws its bar at the
 * header's scale. The recovery is a coroutine that counts seconds and reports its progress to the
 * step bar. The hit point gauge adds a healing mark and a change of colour.
 */
#include <algorithm>

#include "engine/base/time.h"
#include "engine/scene/find.h"
#include "shell/bars/legacy_header.h"
#include "shell/bars/number_textures.h"

namespace legacy_header {

namespace {

// Full bar widths in design pixels, by gauge number.
float BarWidthOf(int gaugeNumber) {
  // The third gauge takes the default width.
  switch (gaugeNumber) {
    case 1: return 196;
    case 2: return 154;
    default: return 212;
  }
}

}  // namespace

// --- Gauges

void Gauge::OnStart() {
  Log::Info("Gauge {}: Start", _gauge_no);
  PrepareStart();
  _mini_gauge->SetGaugePercent(0);
  _mini_gauge->Hide();
  _mini_gauge->SetEnabled(false);
  _mini_gauge->SetEnabled(true);
  gaugeBarMax = BarWidthOf(_gauge_no);
  // The design rectangles must be taken before the first DrawBar, which writes scaled ones over
  // them; hence the frame step is started last.
  _offset_rect = _bar->pixelInset;
  _offset_rect_right = _right->pixelInset;
  _score->SetScore(gauge_value);
  _scoreMax->SetScore(gauge_max);
  TakeDefaults();
  Log::Info("Gauge {}: Ready", _gauge_no);
  EveryFrame(this, [this] { Step(); });
}

// The gasoline and ep gauges come with their own pace until a record says otherwise.
void Gauge::TakeDefaults() {
  // `cure_value` is the gain and `interval` the seconds between gains: the third gauge gains 3
  // every 10 seconds, the second 1 every 40. The first gets no defaults here.
  if (_gauge_no == 3) {
    cure_value = 3;
    interval = 10;
  } else if (_gauge_no == 2) {
    cure_value = 1;
    interval = 40;
  }
}

void Gauge::Step() {
  // `isHealing` allows one recovery at a time; without it each frame would start another and the
  // value would rise many times too fast.
  if (gauge_value != gauge_max && !isHealing) Run(Recover());
  BeforeDraw();
  DrawBar();
}

Sequence Gauge::Recover() {
  // Set before the first wait, so that the next frame's Step already sees it.
  isHealing = true;
  int counter = 0;
  while (true) {
    co_await Seconds(1);
    --full_cure_time;
    ++counter;
    if (counter == interval) {
      // Capped at the maximum: with a gain of 3, 9 of 10 becomes 10.
      gauge_value = std::min(gauge_value + cure_value, gauge_max);
      _score->SetScore(gauge_value);
      counter = 0;
    }
    if (gauge_value >= gauge_max) {
      _mini_gauge->SetGaugePercent(0);
      _mini_gauge->Hide();
    } else if (counter < interval) {
      // With an interval of 40, 10 seconds show 25 percent. Right after a gain the counter is 0,
      // so the step bar gets 0 and hides until the next second.
      _mini_gauge->SetGaugePercent(static_cast<float>(counter) / static_cast<float>(interval) * 100);
    }
    if (gauge_value >= gauge_max) break;
  }
  // Cleared before OnFull, so a value that falls again can start a new recovery.
  isHealing = false;
  OnFull();
}

void Gauge::Gauging() {
  if (gauge_value >= gauge_max) return;
  const int second = static_cast<int>(Time::Now());
  // Counts at most once in each whole second, however often it is called.
  if (second == current_time) return;
  current_time = second;
  if (count_time - delta_time >= static_cast<float>(interval)) {
    SetGaugeValue(std::min(gauge_value + cure_value, gauge_max));
    count_time = 0;
    delta_time = 0;
    return;
  }
  count_time += 1;
  delta_time += Time::Delta();
  _mini_gauge->SetGaugePercent((count_time - delta_time) / static_cast<float>(interval) * 100);
}

void Gauge::DrawBar() {
  const float r = _header->GetHeaderRatio();
  // GetGaugePercent gives a fraction here, not a number up to 100: a half-full first gauge at
  // ratio 1 is 98 of its 196 long.
  const float length = r * gaugeBarMax * GetGaugePercent();
  _bar->SetInset({r * _offset_rect.x, r * _offset_rect.y, length, r * _offset_rect.height});
  // The cap begins exactly where the bar ends, so it follows the value.
  _offset_x = r * _offset_rect.x + length;
  _right->SetInset({_offset_x, r * _offset_rect_right.y, r * _offset_rect_right.width, r * _offset_rect_right.height});
}

void Gauge::SetGaugeMax(int value) {
  gauge_max = value;
  _scoreMax->SetScore(value);
  // The slash's place depends on the maximum's number of digits, so it is redrawn after
  // `gauge_max` is stored, which it reads back.
  _slash->Redraw();
}

void Gauge::SetGaugeValue(int value) {
  gauge_value = value;
  _score->SetScore(value);
}

void Gauge::SetFullCureTime(int seconds) {
  full_cure_time = seconds;
  Log::Info("[Header] Gauge: {} FullcureTime* {}", _gauge_no, seconds);
}

// A value of 0 is answered at once, so a gauge still at 0 of 0 needs no division.
float Gauge::GetGaugePercent() const { return gauge_value == 0 ? 0 : bars::RatioOf(gauge_value, gauge_max); }

void HitPointGauge::PrepareStart() { _healing->SetActive(false); }

void HitPointGauge::BeforeDraw() {
  _healing->SetActive(!isFightable);
  // Only flags are set here. The slash picks its colour in Redraw, so a change shows there at its
  // next redraw.
  _slash->isWhite = isFightable;
  // Valid only because the builder gives this gauge HitPointScore rows; the cast does not check.
  static_cast<HitPointScore&>(*_score)._isWhite = isFightable;
  static_cast<HitPointScore&>(*_scoreMax)._isWhite = isFightable;
}

void HitPointGauge::SetIsFightable(bool flag) {
  isFightable = flag;
  Log::Info("[Header] {}", flag ? "True" : "False");
}

void HitPointGauge::SetFullCureTime(int seconds) {
  full_cure_time = seconds;
  Log::Info("[Header] {}", seconds);
}

// Redraws the maximum and the slash from the stored value; the current value's row is left as it
// is.
void HitPointGauge::TriggerUpdateScore() {
  _scoreMax->SetScore(gauge_max);
  _slash->Redraw();
}

// --- The step bar

void MiniGauge::OnStart() {
  Log::Info("MiniGauge {}: Start", _gauge_no);
  _header = FindHeader();
  left_ = Object().FindChild("MiniGaugeLeft")->Get<ScreenTexture>();
  body_ = Object().FindChild("MiniGaugeBody")->Get<ScreenTexture>();
  right_ = Object().FindChild("MiniGaugeRight")->Get<ScreenTexture>();
  Log::Info("MiniGauge {}: Ready", _gauge_no);
  // Joined last, once the three pieces that UpdateMe uses have been found.
  JoinUpdateList();
}

// Limited above only; 0 or less makes UpdateMe hide the bar.
void MiniGauge::SetGaugePercent(float percent) { _gauge_percent = std::min(percent, 100.0f); }

void MiniGauge::Hide() { SwitchTextures(false); }
void MiniGauge::Show() { SwitchTextures(true); }

void MiniGauge::SwitchTextures(bool on) {
  for (const auto* piece : {&left_, &body_, &right_}) {
    // Gauge::OnStart may hide the bar before this component has started, when the pieces are still
    // empty.
    if (*piece) (*piece)->SetOn(on);
  }
}

void MiniGauge::UpdateMe() {
  // Visibility follows the percentage on each update, so a call to Show or Hide from outside lasts
  // only until then.
  if (_gauge_percent <= 0) return Hide();
  Show();
  const float r = _header ? _header->GetHeaderRatio() : 0;
  Inset body = body_->pixelInset;
  // Only the width is scaled here, since the builder already gave the left and top in screen
  // pixels. Without a header the ratio is 0 and the body has no width.
  body.width = r * _gauge_width_max * _gauge_percent / 100;
  body_->SetInset(body);
  Inset right = right_->pixelInset;
  right.x = body.x + body.width;
  right_->SetInset(right);
}

}  // namespace legacy_header
