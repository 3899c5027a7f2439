/*
 * Counts a point up on the client, second by second, and draws it as digits and bars.
 * SetScoreWitMax brings new values and stops a running recovery; OnUpdate then starts Recover once
 * Init has been called and the score is below its maximum. Recover adds points step by step and
 * redraws through StatScore, which hides its slots and fills them a frame later. The flag
 * isRecovering keeps a second count from starting beside the first.
 */
#include "shell/bars/mini_gauge_recover.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "shell/bars/number_textures.h"

Sequence StatScore::SetScoreWithMax(int score, int scoreMax, bool isHpGauge, bool isFightable) {
  const std::vector<int> maximum = bars::DigitsOf(scoreMax);
  const std::vector<int> value = bars::DigitsOf(score);
  displayingScore = score;
  displayingScoreMax = scoreMax;
  for (const auto& slot : display) slot->Object().SetActive(false);
  co_await NextFrame();

  const bool red = isHpGauge && !isFightable;
  const auto digit = [&](int number) -> const Sprite& {
    return red ? textMan->GetRedNumber(number) : textMan->GetWhiteNumber(number);
  };
  const Sprite& slash = red ? textMan->GetRedSlash() : textMan->GetWhiteSlash();
  const std::size_t slots = display.size();
  // The extra slot is for the slash: 100 over 100 needs 3 + 3 + 1 = 7 slots.
  if (slots < maximum.size() + value.size() + 1) {
    // Wrong digits would mislead; a row of nines says that the number does not fit.
    for (std::size_t i = 0; i < slots; ++i) Put(i, i == slots / 2 + 1 ? slash : digit(9));
  } else {
    std::size_t slot = 0;
    // The maximum goes first because slots run from the right and digits come least significant
    // first: 35/100 is put as 0, 0, 1, slash, 5, 3.
    for (const int number : maximum) Put(slot++, digit(number));
    Put(slot++, slash);
    for (const int number : value) Put(slot++, digit(number));
  }
  co_await NextFrame();
}

void StatScore::Put(std::size_t slot, const Sprite& picture) {
  display[slot]->sprite = picture;
  display[slot]->Object().SetActive(true);
}

void MiniGaugeRecover::Init(int recoverySpan, int recoveryPoints) {
  interval = recoverySpan;
  recoverPnts = recoveryPoints;
  isInit = true;
}

void MiniGaugeRecover::SetPercentage(float recoveryPercentage) {
  gauge->SetValue(recoveryPercentage);
  _recPer = recoveryPercentage;
}

void MiniGaugeRecover::OnStart() { miniGaugeStart->Object().SetActive(false); }

// Only while shown: a hidden gauge does not count.
void MiniGaugeRecover::OnUpdate() {
  if (!isInit) return;
  // A value above its maximum is left as it is, and starts no recovery.
  if (currentScore >= maxScore) {
    miniGauge->SetValue(0);
  } else if (!isRecovering) {
    recovery_ = Run(Recover());
  }
}

Sequence MiniGaugeRecover::Recover() {
  Log::Info("Enters Recover");
  isRecovering = true;
  miniGaugeStart->Object().SetActive(true);
  count = 0;
  while (currentScore < maxScore) {
    co_await Seconds(1);
    ++count;
    if (count < interval) {
      // Reached only with an interval of 2 or more, so the division cannot meet a zero. With 10,
      // three seconds fill the bar to 0.3; the tenth takes the path below.
      miniGauge->SetValue(1.0f / static_cast<float>(interval) * static_cast<float>(count));
      continue;
    }
    count = 0;
    miniGauge->SetValue(0);
    Log::Info("Enters Recover current {} max {}", currentScore, maxScore);
    const int sum = currentScore + recoverPnts;
    // The last step is cut at the maximum: 95 plus 10 of 100 gives 100.
    currentScore = std::min(sum, maxScore);
    if (sum < maxScore) {
      co_await Redraw(currentScore, maxScore, isFightable);
    } else {
      // A full score is drawn as fightable, so the digits turn white even on an HP gauge that was
      // red.
      co_await Redraw(currentScore, currentScore, true);
      miniGaugeStart->Object().SetActive(false);
      if (healing) healing->Object().SetActive(false);
    }
    SetPercentage(bars::RatioOf(currentScore, maxScore));
  }
  miniGaugeStart->Object().SetActive(false);
  miniGauge->SetValue(0);
  isRecovering = false;
  count = 0;
}

Sequence MiniGaugeRecover::SetScoreWitMax(int score, int scoreMax, bool isFight) {
  // The recovery ended by hiding the header may start again; one still running gives way to the new values.
  recovery_.Stop();
  // A stopped sequence does not reach the line that lowers this flag, and OnUpdate would start no
  // new recovery while it stayed up.
  isRecovering = false;
  if (isHpGauge && healing) healing->Object().SetActive(!isFight);
  isFightable = isFight;
  currentScore = score;
  maxScore = scoreMax;
  co_await Redraw(score, scoreMax, isFight);
}

Sequence MiniGaugeRecover::Redraw(int score, int scoreMax, bool fightable) {
  co_await scoreGauge->Run(scoreGauge->SetScoreWithMax(score, scoreMax, isHpGauge, fightable));
}
