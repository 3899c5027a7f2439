/*
 * Fills the user's panel from the participant's record and then passes changes on to its gauges.
 * `InitData` has to come first, for it sets the `maxHp` that `SetHP` measures against.
 */
#include "battle/presentation/player_info_presenter.h"

#include "battle/presentation/job_icon.h"
#include "engine/text/utf16.h"
#include "engine/ui/text.h"

void PlayerInfoPresenter::InitData(const NetworkData::InitPlayer& pl) {
  Name->SetText(StripSurrogates(pl.name));
  Level->SetText(fmt::format("<color=orange>[Lv</color>{}<color=orange>]</color>", pl.level));
  Job->SetText(fmt::format("<color=orange>：{}</color>", pl.jobId > 0 ? pl.jobName : "無職(set error)"));
  JobIcon->SetJobIcon(pl.jobId);
  maxHp = pl.maxHp;
  maxEp = pl.maxEmotion;
  // Reads `maxHp`, so it has to follow the assignment above. Both gauges start full.
  SetHP(maxHp);
  KiaiGauge->SetGaugeValue(static_cast<float>(maxEp), static_cast<float>(maxEp));
}

void PlayerInfoPresenter::ChangeHP(int changedHp) {
  if (changedHp != 0) HPGauge->ChangeGaugevalue(static_cast<float>(changedHp));
}

void PlayerInfoPresenter::ChangeEP(int changedEp) {
  if (changedEp != 0) KiaiGauge->ChangeGaugevalue(static_cast<float>(changedEp));
}

void PlayerInfoPresenter::SetHP(int hp) { HPGauge->SetGaugeValue(static_cast<float>(hp), static_cast<float>(maxHp)); }

// The plus-HP gauge and the HP text take turns: one is shown exactly when the other is not.
void PlayerInfoPresenter::ChangePlusHpBarStatus(bool isPlusHp, int plusHp, int maxPlusHp) {
  plusHpValueGaugeObject->SetActive(isPlusHp);
  hpValueText->SetActive(!isPlusHp);
  if (isPlusHp) PlusHPGauge->SetGaugeValue(static_cast<float>(plusHp), static_cast<float>(maxPlusHp));
}
