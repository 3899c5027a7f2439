/*
 * Blinks by setting the sprite's alpha to 0 in one update and back in the next, between a start
 * and a stop time.
 */
#include "battle/presentation/sprite_flicker.h"

#include "engine/render/sprite_renderer.h"

Ref<SpriteFlicker> SpriteFlicker::DoFlicker(const Ref<SceneObject>& go, float t, float delay) {
  const auto blinker = go->GetOrAdd<SpriteFlicker>();
  blinker->DoFlicker(t, delay);
  return blinker;
}

void SpriteFlicker::Stop(const Ref<SceneObject>& go) {
  if (const auto blinker = go->Get<SpriteFlicker>()) blinker->DestroyComponent();
}

void SpriteFlicker::OnWake() {
  spriteRenderer = Object().Get<SpriteRenderer>();
  if (!spriteRenderer) return Log::Error("SpriteFlicker unable to grab spriteRenderer off {}", Object().name);
  startAlpha = spriteRenderer->color.a;
  // Joins only with a renderer at hand, so `UpdateMe` can use it unchecked.
  JoinUpdateList();
}

void SpriteFlicker::DoFlicker(float t, float delay) {
  // Counts from now, not from the end of the delay: 2 s with a delay of 0.5 blinks for 1.5 s.
  if (t > 0) stopTime = Time::Now() + t;
  doFlicker = true;
  startTime = Time::Now() + delay;
}

void SpriteFlicker::UpdateMe() {
  const bool isOver = stopTime > 0 && Time::Now() > stopTime;
  if (flickOn || !doFlicker || isOver || Time::Now() < startTime) return Restore();
  flickOn = true;
  spriteRenderer->SetAlpha(0);
}

void SpriteFlicker::Restore() {
  if (std::exchange(flickOn, false) && spriteRenderer) spriteRenderer->SetAlpha(startAlpha);
}
