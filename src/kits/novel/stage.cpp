/*
 * Shows a story's pictures, mostly by fades. The background uses two images, so the new scenery
 * fades in over the old; figures stand in named places, each with its speaker and its running
 * fade; the caption runs as a sequence of its own. LightSpeaker compares a page's speaker with the
 * one ShowFigure stored, so both must be written alike.
 */
#include "kits/novel/stage.h"

#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Novik {
namespace {

constexpr TweenOptions kSceneryFade{.time = 0.7f, .ease = Ease::Linear};
constexpr TweenOptions kFigureFade{.time = 0.3f, .ease = Ease::QuadOut};
constexpr TweenOptions kCaptionFade{.time = 0.5f, .ease = Ease::Linear};
constexpr Color kListening{0.7f, 0.68f, 0.72f};
constexpr Vec3 kTremor{18, 12, 0};
constexpr float kTremorSeconds = 0.5f;

}  // namespace

void Stage::AddPlace(std::string name, Ref<Image> figure) {
  // A place is unseen until ShowFigure fades it in.
  figure->opacity = 0;
  places_[std::move(name)].figure = std::move(figure);
}

void Stage::ShowBackground(Sprite picture) {
  // The present picture moves to the back in the same step, so the scene is never bare while the
  // new one starts at 0.
  oldBackground->sprite = std::exchange(background->sprite, std::move(picture));
  background->opacity = 0;
  Tween::StopAll(background->Object());
  Tween::Value(background, 0, 1, [image = background](float opacity) { image->opacity = opacity; }, kSceneryFade);
}

void Stage::ShowFigure(const std::string& place, Sprite picture, std::string speaker) {
  const auto found = places_.find(place);
  if (found == places_.end()) return;
  // The picture changes at once; a figure that is already at full opacity therefore swaps without
  // a visible fade.
  found->second.figure->sprite = std::move(picture);
  found->second.speaker = std::move(speaker);
  FadeFigure(found->second, 1);
}

void Stage::HideFigure(const std::string& place) {
  for (auto& [name, taken] : places_) {
    if (place.empty() || name == place) FadeFigure(taken, 0);
  }
}

void Stage::FadeFigure(Place& place, float opacity) {
  const auto figure = place.figure;
  // Two fades would both write the opacity. The new one goes on from the present value, so a
  // figure hidden at 0.4 fades from 0.4.
  place.fade.Stop();
  place.fade =
      Tween::Value(figure, figure->opacity, opacity, [figure](float now) { figure->opacity = now; }, kFigureFade);
}

void Stage::LightSpeaker(const std::string& speaker) {
  for (auto& [name, place] : places_) {
    // An empty speaker lights everyone, even figures that have no speaker of their own.
    place.figure->color = speaker.empty() || speaker == place.speaker ? colors::kWhite : kListening;
    if (!speaker.empty() && speaker == place.speaker) place.figure->Object().SetAsLastSibling();
  }
}

void Stage::ShowCaption(std::string heading, std::string title) {
  captionHeading->SetText(std::move(heading));
  captionTitle->SetText(std::move(title));
  // A caption still being played would otherwise go on beside the new one.
  StopAllSequences();
  Run(PlayCaption());
}

Sequence Stage::PlayCaption() {
  const auto fade = [group = caption](float alpha) { group->alpha = alpha; };
  co_await Tween::Value(caption, 0, 1, fade, kCaptionFade);
  // 2.4 - 2 * 0.5 leaves 1.4 seconds at full strength, so both fades fit into kCaptionSeconds.
  co_await Seconds(kCaptionSeconds - 2 * kCaptionFade.time);
  Tween::Value(caption, 1, 0, fade, kCaptionFade);
}

void Stage::Shake() { Tween::ShakePosition(Object(), kTremor, {.time = kTremorSeconds}); }

}  // namespace Novik
