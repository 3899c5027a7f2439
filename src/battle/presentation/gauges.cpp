/*
 * Draws the battle's gauges from the numbers they are given, as bars or as sliders. Setting a
 * value moves the main fill, at once or by a tween, and a flickering trail then closes in on it
 * frame by frame. Bars do this in a step that runs for as long as they live, while sliders start
 * theirs when the value changes and cancel it on arrival. The last numbers are kept, so that a
 * later change can be given as a difference.
 */
#include "battle/presentation/gauges.h"

#include <cmath>
#include <numbers>

#include "engine/text/numbers.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Vexa::UI {
namespace {

// A trail covers this much of its way in a frame, and has arrived when it is this near.
constexpr float kBarTrailPace = 0.05f;
constexpr float kSliderTrailPace = 0.1f;
constexpr float kTrailArrived = 0.01f;

constexpr Color kYellow{1, 0.9215686f, 0.01568628f, 1};
constexpr Color kOrange{1, 165.0f / 255, 0, 1};

// A maximum of 0 counts as empty instead of dividing by it. 150 of 100 gives 1, and -5 of 100
// gives 0.
float Share(float now, float max) { return max == 0 ? 0 : Clamp01(now / max); }

// Called once a frame, it swaps gray and white. A trail of another colour turns gray first.
void Flicker(Image& trail) { trail.color = trail.color == colors::kGray ? colors::kWhite : colors::kGray; }

// Drops the fraction after clamping: 70.9 of 100 becomes 70, and 120 of 100 becomes 100.
float WholeWithin(float now, float max) { return static_cast<float>(TruncateToInt(Clamp(now, 0.0f, max))); }

std::string Reading(float now, float max) { return FloatText(now) + "/" + FloatText(max); }

}  // namespace

void GaugeManager::OnWake() {
  if (!Bar) Bar = Object().GetInChildren<Image>();
}

void GaugeManager::OnStart() {
  EveryFrame(this, [this] { Step(); });
}

void GaugeManager::SetGaugeValue(float now, float max) {
  // A maximum of 0 empties the bar but keeps the last real numbers, from which ChangeGaugevalue
  // counts.
  if (max != 0) {
    tmp_now = now;
    tmp_max = max;
  }
  FillGaugeUpdate(Share(now, max));
}

void GaugeManager::SetGaugeValueFrame(float now, float max, float time) {
  // Holds the goal and not what the bar shows midway, so losses of 30 and then 20 from 100 end at
  // 50 even if the second comes during the first tween.
  tmp_now = now;
  tmp_max = max;
  // Two tweens at once would both write the fill. The new one sets out from wherever the bar now
  // stands.
  fill_.Stop();
  fill_ = Tween::Value(this, Bar->fillAmount, Share(now, max), [this](float r) { FillGaugeUpdate(r); }, {.time = time});
}

void GaugeManager::FillGaugeUpdate(float r) { Bar->fillAmount = r; }

void GaugeManager::Step() {
  if (WhiteBar) MoveTrail();
  if (Test) SetGaugeValue(A, B);
  if (const auto color = BarColor()) Bar->color = *color;
}

void GaugeManager::MoveTrail() {
  if (std::abs(WhiteBar->fillAmount - Bar->fillAmount) <= kTrailArrived) {
    Bar->fillAmount = WhiteBar->fillAmount;
    return;
  }
  // The step is a share of what is left, so it slows down as it nears: from 1 towards 0.5 it goes
  // to 0.975 first.
  WhiteBar->fillAmount = Lerp(WhiteBar->fillAmount, Bar->fillAmount, kBarTrailPace);
  Flicker(*WhiteBar);
}

std::optional<Color> KetsujinValueBarFillGauge::BarColor() const {
  if (tmp_now >= 100) {
    // The cosine runs from -1 to 1 once a second, and the next line maps that to a hue from 0 to
    // 1.
    const auto swing = static_cast<float>(std::cos(2 * std::numbers::pi * Time::Now()));
    return ColorFromHsv(swing * 0.5f + 0.5f, 0.5f, 1);
  }
  if (tmp_now >= 50) return colors::kRed;
  if (tmp_now >= 25) return kOrange;
  if (tmp_now >= 10) return kYellow;
  return colors::kGreen;
}

std::optional<Color> PlusHpValueBarFillGauge::BarColor() const { return kYellow; }

void GaugeSliderManager::OnWake() {
  if (valueText) valueText->Object().SetActive(false);
  // Must come before the watch below, which reads this slider.
  if (!mainSlider) mainSlider = Object().Get<Slider>();
  Object().SetActive(false);
  Watch(this, [this] { return mainSlider->Value(); }, [this](float) { StartTrail(); });
}

void GaugeSliderManager::SetGaugeValue(float now, float max) {
  tmp_now = WholeWithin(now, max);
  tmp_max = max;
  Show(tmp_now);
}

void GaugeSliderManager::Show(float filled) {
  Object().SetActive(true);
  if (valueText) {
    valueText->Object().SetActive(true);
    valueText->SetText(Reading(tmp_now, ShownMax()));
  }
  mainSlider->SetValue(tmp_max > 0 ? Clamp01(filled / tmp_max) : 0);
}

void GaugeSliderManager::StartTrail() {
  // Starts only if no trail is running. One under way reads the slider anew in each frame, so it
  // follows a changed target by itself.
  if (damageSlider && damageFill && !trail_.IsActive()) trail_ = EveryFrame(this, [this] { MoveTrail(); });
}

void GaugeSliderManager::MoveTrail() {
  const float target = mainSlider->Value();
  const bool behind = std::abs(target - damageSlider->Value()) > kTrailArrived;
  damageSlider->Object().SetActive(behind);
  // On arrival it takes the exact target, so no small difference is left over when the trail is
  // hidden and cancelled.
  damageSlider->SetValue(behind ? Lerp(damageSlider->Value(), target, kSliderTrailPace) : target);
  if (behind) {
    Flicker(*damageFill);
  } else {
    trail_.Cancel();
  }
}

void GateGaugeSliderPresenter::SetPenaltyGaugevalue(float penalty, float now, float max) {
  const auto remember = [&](GateGaugeSliderPresenter& gauge) {
    gauge.penaltyCastleMaxHp = max;
    gauge.tmp_now = WholeWithin(now, max);
    // The full length is the maximum before the penalty. With a penalty of 20, 50 hit points and
    // 80 left as maximum, the slider fills to 20 / 100 = 0.2 while the text gives 50 of 80.
    gauge.tmp_max = penalty + max;
  };
  remember(*this);
  // The castle's own gauge only takes over the numbers here; it is not redrawn.
  if (masterGateGaugeSliderPresenter) remember(*masterGateGaugeSliderPresenter);
  Show(penalty);
  if (valueText) valueText->SetText(Reading(tmp_now, max));  // Also when the penalty has left nothing.
}

void ActionPointBarFillGauge::SetGaugeValue(float now, float max) {
  slider->SetValue(now / max);
  text->SetText(Reading(now, max));
}

}  // namespace Vexa::UI
