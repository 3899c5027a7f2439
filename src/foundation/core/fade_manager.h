#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/tween/tween.h"

namespace Norvet::Common {

// The black overlay over everything, with its loading indicator. It is made on first use and lasts the whole run, and
// swallows taps while it shows.
class FadeManager : public Component {
 public:
  enum class FadeStat {
    FadeIn,   // The scene is visible.
    FadeOut,  // The screen is black.
    Fading,
  };

  static Ref<FadeManager> Instance() { return Create(); }
  static Ref<FadeManager> Create();
  static void Release();

  Ref<Image> fadePanel;
  float fadeTime = 1;
  FadeStat stat = FadeStat::FadeIn;
  Ref<Image> indicatorImg;
  Ref<SceneObject> progressObj;
  Ref<Text> progressText;

  // From clear to black or from black to clear, whatever shows now. It replaces a fade that is running.
  void FadeStart(FadeStat type);
  // Black at once, but only from FadeIn.
  void SetBlack();
  // Black and without a text at once, even in the middle of the last scene's fade.
  void CutToBlack();
  // From black to clear; nothing unless the screen is black.
  void Lift();
  void ShowProgress(bool shown);
  void SetProgress(std::string text);

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  Sequence fadeProc(FadeStat target, float from, float to);

  static inline Ref<FadeManager> instance;
  bool indicatorAct_ = false;
  RunningTween crossFade_;
};

// The template "CanvasFade".
void BuildCanvasFade(SceneObject& parent);

}  // namespace Norvet::Common
