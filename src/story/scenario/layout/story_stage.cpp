/*
 * Builds the picture behind the story text and hands it out in two ways: the `Stage` is returned
 * with its backgrounds, places and caption, while the three effects go to `commands`. The
 * backdrop, backgrounds and hazes are added before the figures, the ring and the caption after
 * them; keep that order when adding a layer.
 */
#include "story/scenario/layout/story_stage.h"

#include "engine/animation/particle_system.h"
#include "engine/assets/resources.h"
#include "foundation/theme/theme.h"
#include "kits/novel/stage.h"
#include "story/scenario/custom_command.h"

namespace {

constexpr Vec2 kFigureSize{528, 616};
// The message window's top edge is at 334, so a figure's lowest 34 units lie behind it.
constexpr float kFigureBase = 300;  // Behind the message window's top edge.
constexpr float kSideOffset = 175;
// Used as a negative inset: both backgrounds reach 20 past each edge, so a shift of up to 20 bares
// no border.
constexpr float kShakeMargin = 20;

// Sets what the ring and the hazes share. The group starts hidden, and the caller still has to set
// shape, rate, speed, lifetime and size.
Ref<ParticleSystem> BuildDrift(Ui parent, std::string name, std::string_view sprite, Color color) {
  const auto drift = parent.Group(std::move(name)).Hidden().Add<ParticleSystem>();
  drift->sprite = Resources::LoadSprite(sprite);
  drift->startColor = color;
  drift->looping = true;
  drift->direction = {0, 1, 0};
  // Starting and ending at 0 keeps particles from popping in or out.
  drift->alphaOverLife = {0, 1, 1, 0};
  return drift;
}

// Motes of light that rise in a ring.
Ref<SceneObject> BuildCircle(Ui parent) {
  const auto motes = BuildDrift(parent, "Circle", "Theme/Sparkle", theme::kGoldLight);
  motes->blend = Blend::Additive;
  motes->shape = ParticleSystem::Shape::Ring;
  motes->radius = 290;
  motes->rate = 45;
  motes->orbit = 40;
  motes->speed = {10, 50};
  motes->lifetime = {1, 2};
  motes->size = {20, 70};
  return motes->Object();
}

Ref<SceneObject> BuildHaze(Ui parent, std::string name, Color color) {
  const auto haze = BuildDrift(parent, std::move(name), "Theme/Glow", color);
  haze->shape = ParticleSystem::Shape::Box;
  haze->box = {750, 800, 0};
  haze->rate = 9;
  haze->spread = 50;
  haze->speed = {20, 60};
  haze->lifetime = {2, 3.5f};
  haze->size = {380, 640};
  return haze->Object();
}

void BuildCaption(Ui parent, Novik::Stage& stage) {
  const auto band = parent.Image("Caption", "Theme/BrushStroke").Size(820, 280).At(20, 120);
  band->color = theme::kLacquerDeep.WithAlpha(0.88f);
  stage.caption = band.Add<CanvasGroup>();
  // Hidden by alpha and not by deactivation, so raising `alpha` is enough to show it.
  stage.caption->alpha = 0;
  stage.captionHeading = band.Text("Heading", theme::kHeading.Sized(32)).Size(600, 50).At(-20, 58);
  stage.captionTitle = band.Text("Title", theme::kBanner.Sized(84)).Size(620, 120).At(-20, -26);
}

}  // namespace

Ref<Novik::Stage> BuildStoryStage(Ui parent, Novik::CustomCommand& commands) {
  const auto root = parent.Group("Stage");
  const auto stage = root.Add<Novik::Stage>();
  root.Image("Backdrop", "Theme/Backdrop").Stretch();
  stage->oldBackground = root.Image("OldBackground").Stretch(-kShakeMargin);
  stage->background = root.Image("Background").Stretch(-kShakeMargin);
  commands.particleAnime2 = BuildHaze(root, "BlackHaze", theme::kLacquerDeep.WithAlpha(0.8f));
  commands.particleAnime3 = BuildHaze(root, "PurpleHaze", Color::Hex(0x8a3ad0, 0.55f));

  // Figures are drawn facing right, so the one on the right is turned round.
  const auto figures = root.Group("Figures");
  // The name is also the key under which the stage knows the place. Only a positive `x` mirrors
  // the figure: "right" at 175 gets -1, while "center" at 0 keeps 1.
  const auto place = [&](const char* name, float x) {
    const auto figure = figures.Image(name).Size(kFigureSize).X(x).Bottom(kFigureBase).Scaled(x > 0 ? -1 : 1, 1);
    stage->AddPlace(name, figure.KeepAspect());
  };
  place("left", -kSideOffset);
  place("center", 0);
  place("right", kSideOffset);

  commands.particleAnime1 = BuildCircle(root);
  BuildCaption(root, *stage);
  return stage;
}
