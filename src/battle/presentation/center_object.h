#pragma once

#include "engine/prelude.h"
#include "foundation/core/base_menu_presenter.h"

class GameCountdown;

// A countdown in the middle of the screen.
class CenterObject : public BaseMenuPresenter<CenterObject> {
 public:
  Ref<GameCountdown> gameCountdown;

  void CenterObjectActive(bool flg);
  void GameCountDownStart(int seconds) const;
  void HideCountDown() const;
};
