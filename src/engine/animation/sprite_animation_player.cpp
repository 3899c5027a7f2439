/*
 * Hands named animations to a playback, moves it on in game time and tells listeners when it has
 * run out. Replacing a picture finds the parts below the object by their texture, so `textures`
 * has to match what they show.
 */
#include "engine/animation/sprite_animation_player.h"

#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace engine {

void SpriteAnimationPlayer::AddAnimation(Animation animation) {
  AddAnimation(std::make_shared<const Animation>(std::move(animation)));
}

bool SpriteAnimationPlayer::Play(std::string_view name, int times) {
  const auto animation = animations_.Find(name);
  if (animation) playback_.Start(Object(), animation, times);
  return animation != nullptr;
}

void SpriteAnimationPlayer::Stop() { playback_.Stop(); }

bool SpriteAnimationPlayer::IsPlaying() const { return playback_.IsPlaying(); }

void SpriteAnimationPlayer::ReplaceTexture(int index, const Sprite& sprite) {
  if (index < 0 || index >= std::ssize(textures)) {
    throw Failure(fmt::format("The animation of \"{}\" has no picture {}", Object().Path(), index));
  }
  // A copy, because the slot is overwritten before the old texture is looked for on the parts.
  const Sprite old = textures[index];
  if (!old || !sprite) return;
  Sprite shown = sprite;
  // With the old pivot the part still turns about the same point.
  shown.pivot = old.pivot;
  textures[index] = shown;
  for (const auto& part : Object().GetAllInChildren<SpriteRenderer>(Search::IncludeHidden)) {
    if (part->sprite.texture != old.texture) continue;
    // Measured while the old sprite is in place, so that the new one appears at its size.
    part->size = part->Bounds().Size();
    part->sprite = shown;
  }
  for (const auto& part : Object().GetAllInChildren<Image>(Search::IncludeHidden)) {
    if (part->sprite.texture == old.texture) part->sprite = shown;
  }
}

void SpriteAnimationPlayer::OnAnimate() {
  // The playback has finished advancing when listeners run, so one of them may call Play.
  if (playback_.Advance(Object(), Time::Delta())) onEnd.Invoke();
}

}  // namespace engine
