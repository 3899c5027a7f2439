#pragma once

#include <map>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"

namespace Novik {

// The scenery, the figures before it, and the caption over both.
class Stage : public Component {
 public:
  static constexpr float kCaptionSeconds = 2.4f;

  Ref<Image> oldBackground;  // Behind the one that fades in.
  Ref<Image> background;
  Ref<CanvasGroup> caption;
  Ref<Text> captionHeading;
  Ref<Text> captionTitle;

  void AddPlace(std::string name, Ref<Image> figure);

  void ShowBackground(Sprite picture);
  // The figure is lit on the pages that `speaker` says. An unknown place is ignored.
  void ShowFigure(const std::string& place, Sprite picture, std::string speaker);
  // With no place named, all of them.
  void HideFigure(const std::string& place);
  // Dims the others; narration dims nobody.
  void LightSpeaker(const std::string& speaker);
  void ShowCaption(std::string heading, std::string title);
  void Shake();

 private:
  struct Place {
    Ref<Image> figure;
    std::string speaker;
    RunningTween fade;
  };

  void FadeFigure(Place& place, float opacity);
  Sequence PlayCaption();

  std::map<std::string, Place> places_;
};

}  // namespace Novik
