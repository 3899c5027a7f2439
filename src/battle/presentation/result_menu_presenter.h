#pragma once

#include <functional>

#include "foundation/core/base_menu_presenter.h"

// The screen of a win or a loss, after which the game returns to the shell.
class ResultMenuPresenter : public BaseMenuPresenter<ResultMenuPresenter> {
 public:
  static constexpr int kShownSeconds = 5;

  // What lies behind each banner.
  Ref<SceneObject> winScenery;
  Ref<SceneObject> loseScenery;
  bool mayShowRecordButton = true;

  // After five seconds it leaves the scene or, when a recording may be offered, runs `callback` instead.
  void openresult(int winner_id, bool isRecording, bool isSupported, std::function<void()> callback);
  // Shows the result and stays.
  void openresultTutorial(int winner_id);
  static void Reload();

 private:
  void Open(bool won);
};
