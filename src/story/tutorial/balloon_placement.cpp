/*
 * Compares the controller's matching flag on every late update and re-anchors the balloon only
 * when it has changed.
 */
#include "story/tutorial/balloon_placement.h"

#include "engine/ui/ui.h"
#include "story/tutorial/tutorial_controller.h"

void BalloonPlacement::OnLateUpdate() {
  const int hangs = controller->isMatchingTutorial ? 1 : 0;
  if (hangs == hangs_) return;
  hangs_ = hangs;
  if (hangs) {
    Ui(Object()).Top();
  } else {
    Ui(Object()).Bottom();
  }
}
