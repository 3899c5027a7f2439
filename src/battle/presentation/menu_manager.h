#pragma once

#include "foundation/core/singleton_component.h"

class CenterObject;
class ComboCounter;
class ErrorPopUpController;
class HeaderPresenter;
class MatchingMenuPresenter;
class ResultMenuPresenter;
class StatusMenuPresenter;
class TutorialMatchingMenuPresenter;

// The menus of a battle scene.
class MenuManager : public Norvet::Common::SingletonComponent<MenuManager> {
 public:
  // The battle itself only holds these two; the scene that has one wires it.
  Ref<MatchingMenuPresenter> MatchingMenu;
  Ref<TutorialMatchingMenuPresenter> TutorialMatchingMenu;

  Ref<HeaderPresenter> HeaderMenu;
  Ref<StatusMenuPresenter> StatusMenu;
  Ref<ErrorPopUpController> errorPopUp;
  Ref<SceneObject> parent;  // Of the three below, which are made on first use.

  Ref<ResultMenuPresenter> ResultMenu();
  Ref<::ComboCounter> ComboCounter();
  Ref<::CenterObject> CenterObject();

 private:
  void OnWake() override { instance = this; }
};
