/*
 * Drives the sprite's colour and shine width each frame from one value, 1 - |sin(time * speed)|:
 * at 1 the tint is white and the band widest, at 0 the tint is red and the band gone. At speed 2
 * the pulse repeats about every 1.57 seconds.
 */
#include "battle/presentation/crown_skill_effect.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"

void CrownSkillEffect::OnStart() {
  const auto renderer = Object().Get<SpriteRenderer>();
  if (!renderer) return;
  EveryFrame(this, [this, renderer] {
    const auto calm = static_cast<float>(1 - std::abs(std::sin(Time::Now() * speed)));
    renderer->color = {1, calm, calm, 1};
    renderer->shineWidth = calm;
  });
}
