/*
 * Turns the text box's flags into sequences that the script can await: each one clears its own
 * flag, starts the work and polls the text box until it reports the end.
 */
#include "story/tutorial/description_window_controller.h"

#include "story/tutorial/text_box_controller.h"

Sequence DescriptionWindowController::ShowDialog(std::string message, bool withUsername) {
  isDone = false;
  balloon->SetActive(true);
  textTutorial->Object().SetActive(true);
  textTutorial->DisplayMessage(std::move(message), withUsername, myUsername);
  co_await Until([this] { return textTutorial->isDone; });
  isDone = true;
}

void DescriptionWindowController::HideBalloon() { balloon->SetActive(false); }

Sequence DescriptionWindowController::ChangeDialogToShowPopUp() { return Move(&TextBoxController::ChangeToShowPopUp); }

Sequence DescriptionWindowController::ChangeOverChat() { return Move(&TextBoxController::ChangeOverChat); }

Sequence DescriptionWindowController::Move(void (TextBoxController::*start)()) {
  isDoneMoving = false;
  HideBalloon();
  ((*textTutorial).*start)();
  // ChangeHeight holds isMoving false on the way and sets it at the target height, so true means
  // arrived.
  co_await Until([this] { return textTutorial->isMoving; });
  textTutorial->ClearBalloon();
  isDoneMoving = true;
}
