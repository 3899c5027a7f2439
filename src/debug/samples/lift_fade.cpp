/*
 * Starts a fade-in on the shared FadeManager unless that is its state already.
 */
#include "debug/samples/lift_fade.h"

#include "foundation/core/fade_manager.h"

using Norvet::Common::FadeManager;

void LiftFade::OnStart() {
  const auto fade = FadeManager::Instance();
  if (fade->stat != FadeManager::FadeStat::FadeIn) fade->FadeStart(FadeManager::FadeStat::FadeIn);
}
