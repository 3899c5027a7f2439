#pragma once

#include <optional>

#include "engine/prelude.h"
#include "engine/tween/tween.h"

// The battle's gauges. They show what they are given; layout/gauges.h builds them.
namespace Vexa::UI {

// A bar over a participant, with a flickering trail that follows it.
class GaugeManager : public Component {
 public:
  Ref<Image> Bar;  // Else the first image at or below its object.
  Ref<Image> WhiteBar;
  // While `Test` is set it shows `A` of `B`, whatever it is given.
  bool Test = false;
  float A = 0;
  float B = 0;

  void SetGaugeValue(float now, float max);
  // These two get there in `time` seconds.
  void SetGaugeValueFrame(float now, float max, float time);
  void ChangeGaugevalue(float diff, float time) { SetGaugeValueFrame(tmp_now - diff, tmp_max, time); }

 protected:
  explicit GaugeManager(float start) : tmp_now(start) {}
  // Nothing leaves the bar as it was built.
  virtual std::optional<Color> BarColor() const { return std::nullopt; }

  float tmp_now;
  float tmp_max = 1;

 private:
  void OnWake() override;
  void OnStart() override;
  void Step();
  void MoveTrail();
  void FillGaugeUpdate(float r);

  RunningTween fill_;
};

// A participant's hit points.
class HealthBarFillGauge : public GaugeManager {
 public:
  HealthBarFillGauge() : GaugeManager(1) {}
};

// A participant's kiai.
class EmotionBarFillGauge : public GaugeManager {
 public:
  EmotionBarFillGauge() : GaugeManager(1) {}
};

// The ketsujin value, which goes from green to red as it fills, and shimmers when full.
class KetsujinValueBarFillGauge : public GaugeManager {
 public:
  KetsujinValueBarFillGauge() : GaugeManager(0) {}

 private:
  std::optional<Color> BarColor() const override;
};

// A participant's extra hit points.
class PlusHpValueBarFillGauge : public GaugeManager {
 public:
  PlusHpValueBarFillGauge() : GaugeManager(0) {}

 private:
  std::optional<Color> BarColor() const override;
};

// A slider with its numbers and a trail. It is hidden from its wake until it is first given a value.
class GaugeSliderManager : public Component {
 public:
  Ref<Slider> mainSlider;  // Else the one on its object. The next three may be left out.
  Ref<Slider> damageSlider;
  Ref<Image> damageFill;
  Ref<Text> valueText;
  float tmp_now = 100;
  float tmp_max = 100;

  void SetGaugeValue(float now, float max);

 protected:
  // The number after the "/".
  virtual float ShownMax() const { return tmp_max; }
  // Fills the slider to `filled` of `tmp_max`.
  void Show(float filled);

 private:
  void OnWake() override;
  void StartTrail();
  void MoveTrail();

  Subscription trail_;
};

// A gauge of the user's own panel.
class PlayerGaugeSliderPresenter : public GaugeSliderManager {
 public:
  // Lowers it by `diff`.
  void ChangeGaugevalue(float diff) { SetGaugeValue(tmp_now - diff, tmp_max); }
};

// A castle's hit points, or the part of them that penalties have taken for good.
class GateGaugeSliderPresenter : public GaugeSliderManager {
 public:
  Ref<GateGaugeSliderPresenter> masterGateGaugeSliderPresenter;  // Of a penalty gauge: the castle's own.
  float penaltyCastleMaxHp = 0;

  void ChangeGaugevalue(float diff, float maxHp) { SetGaugeValue(tmp_now - diff, maxHp); }
  // `max` is what the penalty has left of the castle's maximum.
  void SetPenaltyGaugevalue(float penalty, float now, float max);

 private:
  float ShownMax() const override { return penaltyCastleMaxHp != 0 ? penaltyCastleMaxHp : tmp_max; }
};

// The action points of the user's group.
class ActionPointBarFillGauge : public Component {
 public:
  Ref<Slider> slider;
  Ref<Text> text;

  void SetGaugeValue(float now, float max);
};

}  // namespace Vexa::UI
