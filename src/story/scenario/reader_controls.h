#pragma once

#include <string>

#include "engine/prelude.h"

class ScenarioEngine;

namespace Novik {
class TitleView;
class UguiManager;
}  // namespace Novik

// The question of the skip pop-up. It starts when that is first shown, and so after the chapter's title is known.
class SkipText : public Component {
 public:
  Ref<ScenarioEngine> engine;

 private:
  void OnStart() override;
};

// Asks before skipping to the chapter's end. It hides itself when it starts.
class PopupSkip : public Component {
 public:
  Ref<ScenarioEngine> engine;
  Ref<SceneObject> view;  // Kept hidden until the pop-up is asked for, so that nothing in it starts sooner.

  void Show();
  void OnTapOk();

 private:
  void OnStart() override { Object().SetActive(false); }
};

// The mark that blinks while pages turn by themselves.
class AutoWindow : public Component {
 public:
  Ref<Novik::UguiManager> uguiManager;
  Ref<Text> textObject;

  void changeAutoWindow();

 private:
  void OnStart() override { Blink(); }
  void Blink();
};

// Brings out the reader's controls and puts them away.
class MenuButton : public Component {
 public:
  Ref<Novik::UguiManager> uguiManager;

  void ChangeMenuBtn();
  void HideMenuButton() { Object().SetActive(false); }
};

// A chapter's button in the title view.
class ScenarioStartChapter : public Component {
 public:
  Ref<Novik::TitleView> title;
  std::string chapterUrl;
  std::string startLabel;

  void OpenChapter();
};

// The view in which a chapter is read. It closes at the chapter's end, and so reports that once.
class ScenarioMainGame : public Component {
 public:
  Ref<ScenarioEngine> engine;
  Ref<Novik::UguiManager> uguiManager;
  Ref<PopupSkip> popupSkip;
  Ref<SceneObject> loadingIndicator;
  Ref<SceneObject> galleryView;

  void OnTapSkip();
  void OnTapAuto(bool on);

 private:
  void OnUpdate() override;
  void Close();
};
