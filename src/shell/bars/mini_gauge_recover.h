#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

class NumberTextures;

// A value, a slash and its maximum in digit pictures. Slot 0 is the rightmost place.
class StatScore : public Component {
 public:
  std::vector<Ref<Image>> display;
  Ref<NumberTextures> textMan;
  int displayingScore = 0;
  int displayingScoreMax = 0;

  // Takes two frames; red for an HP gauge of a player who may not fight.
  Sequence SetScoreWithMax(int score, int scoreMax, bool isHpGauge, bool isFightable);

 private:
  void Put(std::size_t slot, const Sprite& picture);
};

// A point that recovers on the client between two records: the value over its maximum, a small bar through the
// current step, a mark while it recovers and, on the HP gauge, a healing mark.
class MiniGaugeRecover : public Component {
 public:
  Ref<Image> miniGaugeStart;  // The recovering mark.
  Ref<Slider> miniGauge;
  Ref<Slider> gauge;
  Ref<StatScore> scoreGauge;
  Ref<Image> healing;  // May be none.

  int currentScore = 0;
  int maxScore = 0;
  int interval = 0;     // Seconds per step.
  int recoverPnts = 0;  // Points per step.
  int count = 0;        // Seconds into the step.
  bool isHpGauge = false;
  bool isFightable = true;
  bool isInit = false;
  bool isRecovering = false;
  float _recPer = 0;

  void SetAsHPGauge() { isHpGauge = true; }
  void Init(int recoverySpan, int recoveryPoints);
  void SetPercentage(float recoveryPercentage);
  Sequence SetScoreWitMax(int score, int scoreMax, bool isFight);

 private:
  void OnStart() override;
  void OnUpdate() override;
  Sequence Recover();
  Sequence Redraw(int score, int scoreMax, bool fightable);

  RunningSequence recovery_;
};
