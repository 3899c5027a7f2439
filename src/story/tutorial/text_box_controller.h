#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

class TutorialController;

// The narrator's balloon: types its text one unit a frame, completes it on a tap, shows the user's name in red, turns
// the narrator's picture every 20 frames and moves the window between its heights.
class TextBoxController : public Component {
 public:
  static constexpr int kFramesPerPicture = 20;
  static constexpr float kPopUpHeight = 0.26f;  // Top of the window, of the screen's height, above a pop-up.
  static constexpr float kOverChatHeight = 0.23f;
  static constexpr float kStepPerFrame = 0.01f;

  Ref<Text> description;
  std::vector<Sprite> Frames;  // The first two are used.
  Ref<Image> vozaredoDisplay;
  Ref<SceneObject> panelRectTransform;
  Ref<TutorialController> tutorialController;

  std::string messageToDisplay;
  bool isNewMessage = false;
  bool isDone = false;
  bool isMoving = true;

  void DisplayMessage(std::string message, bool withUsername, std::string username);
  // The whole message at once.
  void Clicked();
  void ClearBalloon();
  void ChangeToShowPopUp() { Run(ChangeHeight(kPopUpHeight)); }
  void ChangeOverChat() { Run(ChangeHeight(kOverChatHeight)); }
  void VozaredoAnimation() { isSwiped = !isSwiped; }
  void CountToSkip();

 private:
  void OnUpdate() override;

  void StartTyping(const std::string& text, bool clear);
  void TypeOne();
  void TurnPicture();
  Sequence ShowPlain(std::string message);
  Sequence ShowNamed(std::string message, std::string username);
  Sequence FreeTapsSoon();
  Sequence ChangeHeight(float target);

  std::string typedBefore_;  // What the current run of typing is appended to.
  std::u16string messageArray;
  std::size_t characterPos = 0;
  bool isSwiped = false;
  int count = 0;
  bool completedByTap_ = false;
  std::optional<RunningSequence> message_;
};
