/*
 * Decides when a participant's glows end: after a set time, when their passive is gone, or by a
 * slow fade. A buff aura first records its passive through LastWhile; the validating calls then
 * compare it with the passives they are given. Deadly auras are hidden and can be shown again,
 * while status auras destroy their object.
 */
#include "battle/presentation/auras.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "foundation/core/enum_common.h"

using NetworkData::PassiveType;

void Aura::LastWhile(PassiveType type) {
  passiveType = type;
  isBuffAura = true;
}

bool Aura::IsOwnPassive(std::string_view name) const { return name == EnumCommon::ToString(passiveType); }

bool Aura::HasOutlived(const Passives& passives) const {
  // An empty entry matches nothing, and with no passives at all a shown buff aura has outlived its
  // own.
  const auto isOwn = [this](const auto& passive) { return passive && IsOwnPassive(passive->type); };
  return IsShownBuff() && std::ranges::none_of(passives.OrEmpty(), isOwn);
}

void DeadlyAura::DragonAirActivateDeadlyAura() {
  Object().SetActive(false);
  Object().SetActive(true);
}

void DeadlyAura::ValidateBuffDeadlyAura(const Passives& passives) {
  if (HasOutlived(passives)) DeactivateDeadlyAura();
}

void TimedDeadlyAura::ActivateDeadlyAura() {
  DeadlyAura::ActivateDeadlyAura();
  Run(DestroySelf());
}

Sequence TimedDeadlyAura::DestroySelf() {
  co_await Seconds(channelTime);
  DeactivateDeadlyAura();
}

void SpecialDeadlyAura::OnStart() {
  // With `none` isBuffAura stays false, so validation never hides this aura.
  if (type != PassiveType::none) LastWhile(type);
}

void StatusEffectAura::DeactivateStatusEffectAura(std::string_view passive) {
  if (IsShownBuff() && IsOwnPassive(passive)) DeactivateStatusEffectAura();
}

void StatusEffectAura::ValidateBuffStatusEffectAura(std::string_view passive) {
  if (IsShownBuff() && !IsOwnPassive(passive)) DeactivateStatusEffectAura();
}

void StatusEffectAura::ValidateBuffStatusEffectAura(const Passives& passives) {
  if (HasOutlived(passives)) DeactivateStatusEffectAura();
}

void AuraEffectController::OnWake() {
  particleSystems = Object().GetAllInChildren<ParticleSystem>();
  // Colours are stored in the systems' order, since OnEnable pairs them by index.
  for (const auto& system : particleSystems) particleSystemStartCols.push_back(system->startColor);
}

void AuraEffectController::OnEnable() {
  // A finished fade leaves every alpha at 0; without this the aura would come back invisible.
  for (std::size_t i = 0; i < particleSystems.size(); ++i) particleSystems[i]->startColor = particleSystemStartCols[i];
}

void AuraEffectController::FadeParticleSystem(bool active) {
  if (active) {
    Object().SetActive(true);
  } else {
    Run(FadeOut());
  }
}

Sequence AuraEffectController::FadeOut() {
  for (float alpha = 1; alpha > 0;) {
    alpha -= Time::Delta() * fadeSpeed;
    // The last step can go below zero, hence the clamp. At a fadeSpeed of 0.5 the fade takes two
    // seconds, and delayFadeTime follows.
    for (const auto& system : particleSystems) system->startColor.a = Clamp01(alpha);
    co_await NextFrame();
  }
  co_await Seconds(delayFadeTime);
  Object().SetActive(false);
}
