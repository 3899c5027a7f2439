#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// What a script line does, and which step it asks for. The numbers are fixed.
BOOST_DEFINE_FIXED_ENUM_CLASS(TutorialEventType, int, None, Message, GoToIngame, ShowChatBoxAll, ShowChatPublicBox,
                              StartCountDown, ShowChatPrivateBox, HideChatPrivateBox, ShowMove, ShowHPBox, ShowJobImage,
                              ShowClockBox, ShowJobBox, ShowDeadKurovaneBox, ShowBeforeDialog, HideBoxes,
                              ShowKurovaneReadyBox, WaitShowPlayerReady, HideBoxesRepositionDialog, ShowFirstArrow,
                              MessageWithUsername, WaitForChat, WaitForOpenPopUp, WaitForClosePopUp, WaitForMoveTap,
                              WaitForMoveAnimation, WaitForKurovane, WaitForMovePhase, WaitForAttack, WaitForSkill,
                              WaitForReboon, WaitForAnimation, WaitForButtonTap, WaitForStartAnimation, MoveToWebview,
                              HideMessage, HideMessageVozaredo, ShowEndAnimation, DressPlayer)

// One line of a tutorial script.
struct TutorialEvent {
  int id = 0;
  TutorialEventType type = TutorialEventType::None;
  std::string message;  // Its line breaks are real ones.
  TutorialEventType waitFor = TutorialEventType::None;
  std::string animationName;
};

// The events of one script by their id's text, in the order of the file.
class TutorialEvents {
 public:
  // False when the id is taken.
  bool Add(TutorialEvent event);
  const std::vector<TutorialEvent>& InOrder() const { return events_; }
  const TutorialEvent* Find(std::string_view id) const;

 private:
  std::vector<TutorialEvent> events_;
  std::map<std::string, std::size_t, std::less<>> byId_;
};

// Both scripts of the tutorial.
struct Tutorial {
  TutorialEvents matchingTutorial;
  TutorialEvents battleTutorial;
};

// Reads a script: one event a line, its fields parted by single spaces: id, type, message, step, and at times an
// animation name. Empty lines are skipped. Throws a Failure that names the line for anything else.
TutorialEvents ParseTutorialScript(std::string_view text);
