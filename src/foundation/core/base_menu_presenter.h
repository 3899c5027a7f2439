#pragma once

#include <string_view>

#include "engine/assets/resources.h"
#include "engine/prelude.h"
#include "engine/scene/find.h"
#include "engine/tween/tween.h"

// A menu that fades in whenever it is shown, and fades out when it is closed for good.
class FadingMenu : public Component {
 public:
  float fadeTime = 0.4f;

  // Its colliders stop at once; its object is destroyed when the fade is over.
  void FadeOut();
  void Fade(float from, float to, float time);
  void FadeCallback(float value);
  Ref<engine::CanvasGroup> CanvasGroup();

 protected:
  void OnEnable() override { Fade(0, 1, fadeTime); }

 private:
  RunningTween fade_;
};

// The base of the battle scene's menus; T is the menu's own type.
template <class T>
class BaseMenuPresenter : public FadingMenu {
 public:
  // The registered menu, else an active one in the scene, else a copy of the template under `parent`.
  static Ref<T> Create(const Ref<SceneObject>& parent, std::string_view resourcePath) {
    if (!instance) instance = FindComponent<T>();
    if (!instance) instance = Resources::Instantiate<T>(resourcePath, parent);
    return instance;
  }

 protected:
  static inline Ref<T> instance;

 private:
  // Only the menu itself derives from it.
  BaseMenuPresenter() = default;
  friend T;
};
