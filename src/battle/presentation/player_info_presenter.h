#pragma once

#include "battle/presentation/gauges.h"
#include "foundation/records/participants.h"

class JobIcon;

// The panel of the status menu that shows the user's own participant.
class PlayerInfoPresenter : public Component {
 public:
  static Ref<PlayerInfoPresenter> Instance() { return instance; }

  Ref<Text> Name;
  Ref<Text> Level;
  Ref<Text> Job;
  Ref<::JobIcon> JobIcon;
  Ref<SceneObject> hpValueText;  // Gives way to the plus-HP gauge.
  Ref<SceneObject> plusHpValueGaugeObject;
  Ref<Vexa::UI::PlayerGaugeSliderPresenter> HPGauge;
  Ref<Vexa::UI::PlayerGaugeSliderPresenter> KiaiGauge;
  Ref<Vexa::UI::PlayerGaugeSliderPresenter> PlusHPGauge;
  int maxHp = 0;
  int maxEp = 0;

  void InitData(const NetworkData::InitPlayer& pl);
  // These two lower their gauge by the amount.
  void ChangeHP(int changedHp);
  void ChangeEP(int changedEp);
  void SetHP(int hp);
  void ChangePlusHpBarStatus(bool isPlusHp, int plusHp, int maxPlusHp);

 private:
  void OnWake() override { instance = this; }

  static inline Ref<PlayerInfoPresenter> instance;
};
