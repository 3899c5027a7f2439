/*
 * Parses both scripts into event lists and plays the list of the current part in file order. Each
 * event is handled in turn: its id is saved, the dialog window is set, a step may run, and then a
 * click lets the loop go on. Parsing has to finish first, because the loop reads the lists it
 * fills.
 */
#include "engine/runtime.h"
#include "platform/preferences.h"
#include "story/tutorial/description_window_controller.h"
#include "story/tutorial/tutorial_controller.h"
#include "story/tutorial/tutorial_prefs.h"

// A line that cannot be read stops the tutorial; the set-up sees that parsing never finished.
Sequence TutorialController::TutorialFileParser() {
  // Cleared first, so a failure in either script leaves it false, even after an earlier success.
  isParsingDone = false;
  try {
    IndividualParser(true);
    IndividualParser(false);
  } catch (const Failure& failure) {
    Log::Error("[Tutorial] {}", failure.what());
    co_return;
  }
  isParsingDone = true;
}

void TutorialController::IndividualParser(bool isMatching) {
  isIndividualParserDone = false;
  TutorialEvents& events = isMatching ? tutorialFlowData.matchingTutorial : tutorialFlowData.battleTutorial;
  events = ParseTutorialScript(isMatching ? matching : battle);
  isIndividualParserDone = true;
}

Sequence TutorialController::TutorialExecuter() {
  if (Prefs().HasKey(tutorial_prefs::kStartingEvent)) startingEvent = Prefs().GetInt(tutorial_prefs::kStartingEvent);
  isTutorialDone = false;
  const TutorialEvents& events =
      isMatchingTutorial ? tutorialFlowData.matchingTutorial : tutorialFlowData.battleTutorial;
  for (const TutorialEvent& event : events.InOrder()) {
    // With a saved id of 12, events 3 and 11 are passed over and 12 is played again from its
    // start.
    if (event.id < startingEvent) continue;
    Prefs().SetInt(tutorial_prefs::kStartingEvent, event.id);
    switch (event.type) {
      case TutorialEventType::Message:
      case TutorialEventType::MessageWithUsername:
        dialogWindow->Object().SetActive(true);
        // The text runs beside this loop, so the step can work while it is being shown; both must
        // end before a click counts.
        dialogWindow->Run(
            dialogWindow->ShowDialog(event.message, event.type == TutorialEventType::MessageWithUsername));
        co_await RunStep(event.waitFor);
        co_await Until([this] { return dialogWindow->isDone; });
        break;
      case TutorialEventType::ShowBeforeDialog: co_await RunStep(event.waitFor); break;
      case TutorialEventType::HideMessage:
        dialogWindow->Object().SetActive(false);
        co_await RunStep(event.waitFor);
        break;
      case TutorialEventType::HideMessageVozaredo:
        dialogWindow->HideBalloon();
        co_await RunStep(event.waitFor);
        break;
      // Other types start no step, even if they name one, but still wait for the click.
      default: break;
    }
    co_await Until([this] { return isClicked; });
    isClicked = false;
  }
  isTutorialDone = true;
}

// The step runs on its own, and the script goes on when it says it is done.
Sequence TutorialController::RunStep(TutorialEventType waitFor) {
  if (waitFor == TutorialEventType::None) co_return;
  // Cleared before the step starts; clearing it afterwards could wipe out the signal of a step
  // that ends at once.
  isSubsequentEventDone = false;
  Run(ShowSubsequentEvent(waitFor));
  co_await Until([this] { return isSubsequentEventDone; });
}
