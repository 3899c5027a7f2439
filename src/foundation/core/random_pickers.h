#pragma once

#include <vector>

namespace Norvet::Common {

namespace Random {

// From 0 to num - 1; 0 when there is no such number.
int GetInt(int num);
// From 0 to 1, both included.
float GetFloat();
// Seeds the game's dice from the local clock.
void SetAutoSeed();

}  // namespace Random

// Draws each of `num` values from `startNo` on once, in random order, and then begins again.
class OnceChoiceRandom {
 public:
  OnceChoiceRandom(int startNo, int num);

  // 0 when there are no values.
  int Choice();
  // Lets every value be drawn again, without lengthening the current cycle.
  void ClearAllFlag();

 private:
  int startNo_;
  int totalNum_;
  int remainNum_;
  std::vector<bool> flagTbl_;
};

}  // namespace Norvet::Common
