#pragma once

#include "engine/prelude.h"

namespace Novik {

class AdvEngine;

// A speaker and a text on the screen: the message window, or an entry of the backlog.
class PageView : public Component {
 public:
  Ref<SceneObject> namePlate;  // Hidden for narration.
  Ref<Text> speaker;
  Ref<Text> text;

  void Show(const std::string& speakerName, const std::string& words);
};

// Shows what the engine has to say, and holds the reader's controls.
class UguiManager : public Component {
 public:
  Ref<AdvEngine> engine;
  Ref<PageView> messageWindow;
  Ref<SceneObject> nextMark;
  Ref<SceneObject> answerList;
  Template<Button> answerTemplate;
  Ref<SceneObject> menuButton;  // The reader's controls, which can be put away.
  Ref<SceneObject> backlog;
  Ref<ScrollView> backlogView;
  Template<PageView> backlogEntryTemplate;

  bool IsShowingMenuButton() const { return menuButton->IsActiveSelf(); }
  void ShowMenuButton(bool show) { menuButton->SetActive(show); }
  void OpenBacklog();

 private:
  void OnLateUpdate() override;
  void ShowAnswers();
};

}  // namespace Novik
