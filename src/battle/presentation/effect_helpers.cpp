/*
 * Lets effects and backgrounds raise dust, loop an animation, move to the second backdrop and
 * darken their ground. Dust starts in the frame update and is drawn through the shared
 * EffectFactory, while the loop and the move happen once, as their components start or wake.
 */
#include "battle/presentation/effect_helpers.h"

#include "battle/presentation/effect_factory.h"
#include "battle/rules/stage_builder.h"
#include "engine/animation/sprite_animation_player.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/config/vexa_settings.h"

namespace {

constexpr float kShortestDustGap = 0.05f;
constexpr float kLongestDustGap = 0.4f;
constexpr float kSmallestPuff = 0.2f;
constexpr float kLargestPuff = 0.7f;

}  // namespace

void DustEffect::OnUpdate() {
  // The position is remembered only when a puff is due, so a short move made during the gap still
  // raises its puff once the gap ends.
  if (Time::Now() <= nextPuff_ || Object().Position() == lastPosition_) return;
  Puff();
  nextPuff_ = Time::Now() + Random::Range(kShortestDustGap, kLongestDustGap);
  lastPosition_ = Object().Position();
}

void DustEffect::Puff() const {
  const auto effects = EffectFactory::Instance();
  if (!playerModelTransform || !effects) return;
  const auto puff =
      effects->PlaySmallEffectOnPlayer(playerModelTransform, playerModelTransform->Position(), "sunabokori");
  // Only x is read and it sets all three axes: a copy with x at 2 and a draw of 0.5 becomes 1 in
  // each.
  if (puff) puff->SetLocalScale(Vec3(puff->LocalScale().x * Random::Range(kSmallestPuff, kLargestPuff)));
}

void SpriteAnimPlayer::OnStart() {
  Object().Get<SpriteAnimationPlayer>()->Play(effectName, SpriteAnimationPlayer::kForever);
}

void VexaSpriteAnimBacker::OnWake() {
  const auto stage = StageBuilder::Instance();
  if (stage && stage->secondBackdrop) Object().SetParent(stage->secondBackdrop, Keep::World);
}

void BackGround::BasePanelColorChange(bool isDark) const {
  if (!basePanel) return;
  const auto& looks = VexaSettings::Instance()->basePanelColor;
  basePanel->color = isDark ? looks.Dark : looks.Normal;
}
