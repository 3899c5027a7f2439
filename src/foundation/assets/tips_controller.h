#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// The slide show of tips that passes the time of a download.
class TipsController : public Component {
 public:
  Ref<Button> tipsDisplay;
  std::vector<Sprite> tipsImage;
  int displayedSprite = 0;

  // The next tip shows at once, and stays its full time.
  void ChangeToNextTip();

 private:
  void OnStart() override { Run(ShowTips()); }
  Sequence ShowTips();
  void NextSprite() { displayedSprite = (displayedSprite + 1) % static_cast<int>(tipsImage.size()); }
};
