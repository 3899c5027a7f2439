#pragma once

#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "foundation/records/absent.h"
#include "foundation/records/passive.h"

// The glows around a participant. They decide nothing: the participant shows them, and hands them its passives.

// What deadly and status auras share. One becomes a buff aura only when it starts.
class Aura : public Component {
 public:
  using Passives = Records<NetworkData::Passive>;

  float channelTime = 1.2f;
  bool isBuffAura = false;
  NetworkData::PassiveType passiveType = NetworkData::PassiveType::none;

  float ChannelTime() const { return channelTime; }

 protected:
  void LastWhile(NetworkData::PassiveType type);
  bool IsShownBuff() const { return isBuffAura && Object().IsActiveInScene(); }
  bool IsOwnPassive(std::string_view name) const;
  bool HasOutlived(const Passives& passives) const;
};

// The aura of a superior job's deadly. It is shown and hidden, never destroyed.
class DeadlyAura : public Aura {
 public:
  virtual void ActivateDeadlyAura() { Object().SetActive(true); }
  // Shows it afresh, so that its particles start again.
  void DragonAirActivateDeadlyAura();
  void DeactivateDeadlyAura() { Object().SetActive(false); }
  // A buff aura hides when its passive is not among these.
  void ValidateBuffDeadlyAura(const Passives& passives);
};

// Goes out `channelTime` after the activation that found it hidden.
class TimedDeadlyAura : public DeadlyAura {
 public:
  void ActivateDeadlyAura() override;

 private:
  Sequence DestroySelf();
};

// Stays for as long as the passive does.
template <NetworkData::PassiveType Type, class Base = DeadlyAura>
class BuffAura : public Base {
 private:
  void OnStart() override { this->LastWhile(Type); }
};

class ArrowStormAura : public TimedDeadlyAura {};
class EagleAura : public TimedDeadlyAura {};
class FireSupportAura : public TimedDeadlyAura {};
class GenmaDeadlyAura : public TimedDeadlyAura {};
class KamikazeAura : public TimedDeadlyAura {};
class KaryudoAura : public TimedDeadlyAura {};
class KetsujinAura : public TimedDeadlyAura {};
class MakenshiAura : public TimedDeadlyAura {};
class OboroAura : public TimedDeadlyAura {};
class ReraiseAura : public TimedDeadlyAura {};
class ResurrectionAura : public TimedDeadlyAura {};
class ShidenAura : public TimedDeadlyAura {};

class DragonAirAura : public BuffAura<NetworkData::PassiveType::mouen> {};
class DualWieldAura : public BuffAura<NetworkData::PassiveType::dualWield> {};
class IainukiAura : public BuffAura<NetworkData::PassiveType::iainuki> {};
class KibaAura : public BuffAura<NetworkData::PassiveType::kiba> {};
class ShadowAura : public BuffAura<NetworkData::PassiveType::shadow> {};

class RizinAura : public BuffAura<NetworkData::PassiveType::rizin> {
 public:
  Ref<SceneObject> rizinSpecialEffect;
  void ActiveSpecialEffect(bool active) const { rizinSpecialEffect->SetActive(active); }
};

class TokenshiAura : public BuffAura<NetworkData::PassiveType::_throw> {
 public:
  Ref<SceneObject> tokenshiSpecialEffect;
  void ActiveSpecialEffect(bool active) const { tokenshiSpecialEffect->SetActive(active); }
};

// A buff aura of the passive that its template names; without one, a plain aura.
class SpecialDeadlyAura : public DeadlyAura {
 public:
  NetworkData::PassiveType type = NetworkData::PassiveType::none;

 private:
  void OnStart() override;
};

// The aura of a status. It is destroyed when the status ends, and made anew the next time.
class StatusEffectAura : public Aura {
 public:
  void ActivateStatusEffectAura() { Object().SetActive(true); }
  void DeactivateStatusEffectAura() { Object().Destroy(); }
  // The next three concern a shown buff aura only. It goes when this is its passive...
  void DeactivateStatusEffectAura(std::string_view passive);
  // ...or when its passive is not the one, or among those, given.
  void ValidateBuffStatusEffectAura(std::string_view passive);
  void ValidateBuffStatusEffectAura(const Passives& passives);
};

class ForesightAura : public BuffAura<NetworkData::PassiveType::foresight, StatusEffectAura> {};

// The permanent aura of a superior job: particle systems that are shown at once and faded out slowly.
class AuraEffectController : public Component {
 public:
  float fadeSpeed = 1;      // Alpha to the second.
  float delayFadeTime = 2;  // From the end of the fade until it hides.

  // Showing it during a fade does not stop the fade.
  void FadeParticleSystem(bool active);

 private:
  void OnWake() override;
  void OnEnable() override;
  Sequence FadeOut();

  std::vector<Ref<ParticleSystem>> particleSystems;
  std::vector<Color> particleSystemStartCols;
};
