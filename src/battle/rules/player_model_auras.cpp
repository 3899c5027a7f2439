/*
 * Turns the names of passives into sounds, icons, flags and effects on the figure, and runs the
 * auras of superior jobs. ForEachPassive resolves the names for both adding and removing.
 * CreateSuperiorJobEffect builds one effect and keeps its parts, which the later aura methods
 * switch on and off; a part that is absent stays null and is passed over. The two shines write to
 * the same avatar image and loop until they are stopped.
 */
#include <algorithm>
#include <cmath>

#include "battle/presentation/auras.h"
#include "battle/presentation/effect_factory.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/passive_names.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/render/sprite_renderer.h"
#include "sound/vexa_sound.h"

using NetworkData::Passive;
using NetworkData::PassiveType;

namespace {

constexpr float kShineWidth = 0.5f;
// The sweep follows |sin|, which repeats every pi radians, so one pass over the figure and back
// takes about 2.1 seconds.
constexpr float kShineRadiansPerSecond = 1.5f;

template <class T>
Ref<T> PartOf(const SceneObject& effect, std::string_view name) {
  const auto child = effect.FindChild(name);
  return child ? child->Get<T>() : nullptr;
}

// Only the first name of a list is heard: a rising tone when it is good news, a falling one when it is bad.
void ForEachPassive(const std::vector<std::string>& names, bool arriving,
                    const std::function<void(PassiveType, const std::string&)>& change) {
  // An unknown name is logged and skipped, and the rest still go through. If it is the first, the
  // whole list stays silent.
  for (const std::string& name : names) {
    const auto type = PassiveNamed(name);
    if (!type) {
      Log::Error("'{}' is not a member of the PassiveType enumeration.", name);
      continue;
    }
    const bool isBuff = Passive::IsBuffEffect(*type);
    // Compares addresses and not text, so a repeat of the first name further on makes no second
    // sound.
    if (&name == &names.front() && (isBuff || Passive::IsDebuffEffect(*type))) {
      // A debuff that leaves gives false == false, hence the rising tone; a buff that leaves gives
      // true == false, hence the falling one.
      VEXASound::Play(isBuff == arriving ? SENames::se_48_status_up : SENames::se_49_status_down);
    }
    change(*type, name);
  }
}

// Without an aura it ends at once, with no wait. It leaves the aura lit; putting it out is up to
// the caller.
Sequence Channel(Ref<DeadlyAura> aura) {
  if (!aura) co_return;
  aura->ActivateDeadlyAura();
  co_await Seconds(aura->ChannelTime());
}

}  // namespace

// --- Passives

void PlayerModel::ApplyPassiveSkills(const Array<std::string>& passiveSkills, int num) {
  ForEachPassive(passiveSkills.OrEmpty(), true, [&](PassiveType type, const std::string& name) {
    ApplyPassive(type, name);
    iconLists->AddStatusIcon(type, num);
  });
}

void PlayerModel::ApplyPassive(PassiveType type, const std::string& name) {
  switch (type) {
    case PassiveType::_catch:
      // The running check keeps a repeated passive from starting a second loop, whose handle would
      // replace the one needed to stop the first.
      if (!catchAndThrowEffectCo.IsRunning()) catchAndThrowEffectCo = Run(PlayCatchAndThrowEffect());
      break;
    case PassiveType::fireSupport:
      if (!fireSupportEffectCo.IsRunning()) fireSupportEffectCo = Run(PlayFireSupportEffect());
      break;
    case PassiveType::foresight: ShowStatusAura(name); break;
    case PassiveType::fightingSpirit: FightingSpirit(); break;
    case PassiveType::eagle: IsEagle = true; break;
    default: break;
  }
}

void PlayerModel::ShowStatusAura(const std::string& name) {
  // Made once and then reused. If creation fails the field stays null, and the next call tries
  // again.
  if (!buffDebuffEffect) {
    const std::string bundle(EffectFactory::StatusEffectBundleName);
    const auto effect = EffectFactory::Instance()->PlaySmallEffectOnPlayer(Object(), Object().Position(), bundle,
                                                                           bundle + "_" + name, true);
    if (effect) buffDebuffEffect = effect->Get<StatusEffectAura>();
  }
  if (buffDebuffEffect) buffDebuffEffect->ValidateBuffStatusEffectAura(name);
}

void PlayerModel::RemovePassiveSkills(const Hit& attackablePlayer) {
  const auto& names = attackablePlayer->unsetStatusEffects.OrEmpty();
  RemovePassives(names);
  // The flag is cleared here and not in RemovePassives, so RemoveSelectPassiveSkills does not
  // touch it.
  if (std::ranges::count(names, "eagle") > 0) IsEagle = false;
}

void PlayerModel::RemoveSelectPassiveSkills(const std::string& pt) { RemovePassives({pt}); }

void PlayerModel::RemovePassives(const std::vector<std::string>& names) {
  // Takes away the icon and, for foresight, the aura. The shines of fire support and of a catch
  // run on until their own Stop methods are called.
  ForEachPassive(names, false, [this](PassiveType type, const std::string& name) {
    iconLists->RemoveStatusIcon(type);
    if (type == PassiveType::foresight && buffDebuffEffect) buffDebuffEffect->DeactivateStatusEffectAura(name);
  });
  iconLists->ResetStatusIconList();
}

void PlayerModel::FightingSpirit() {
  EffectFactory::Instance()->PlaySmallEffectOnPlayer(Object(), stageBuilder->GetPositionFor(PlayerX, PlayerY),
                                                     "super_power", "", false);
  VEXASound::Play(SENames::se_30_Yin_bill);
}

// --- The shine of fire support and of a catch

// A band of light that sweeps over the figure and back, from the left for direction 1 and from the right for -1.
Sequence PlayerModel::Shine(int direction) {
  // Has no end of its own. At t = 0 the band is at 0 for direction 1 and at 1 for -1; a quarter
  // turn later the two have changed places.
  for (float t = 0;; t += kShineRadiansPerSecond * Time::Delta()) {
    const float swept = std::abs(std::sin(t));
    // Written every frame because StopShine sets it to 0: if the other shine is stopped, this one
    // has its width back on its next frame.
    avatarImage->shineWidth = kShineWidth;
    avatarImage->shineLocation = direction > 0 ? swept : 1 - swept;
    co_await NextFrame();
  }
}

void PlayerModel::StopShine(const RunningSequence& shine) {
  // Leaves the image alone when this shine is not running, since the other may be using it.
  // Otherwise the band must be cleared by hand, or it would stay where the loop left it.
  if (!shine.IsRunning()) return;
  shine.Stop();
  avatarImage->shineLocation = 0;
  avatarImage->shineWidth = 0;
}

void PlayerModel::StopFireSupportEffect() { StopShine(fireSupportEffectCo); }

void PlayerModel::StopCatchAndThrowEffect() { StopShine(catchAndThrowEffectCo); }

// --- The auras of a superior job

void PlayerModel::CreateSuperiorJobEffect() {
  const auto name = JobLib::GetSuperiorJobSpecialEffectName(JobId());
  if (!name) return;
  superiorJobSpecialEffect = EffectFactory::Instance()->PlaySmallEffectOnPlayer(
      Object(), Object().Position(), JobLib::SuperiorJobSpecialEffectBundleName, *name, true);
  if (!superiorJobSpecialEffect) return;
  auraEffectController = PartOf<AuraEffectController>(*superiorJobSpecialEffect, "AuraEffect");
  superiorJobDeadlyEffect = PartOf<DeadlyAura>(*superiorJobSpecialEffect, "addDeadlyEffect");
  superiorJobDeadlyAttackEffect = PartOf<DeadlyAura>(*superiorJobSpecialEffect, "addDeadlyAttackEffect");
  superiorJobSpecialDeadlyEffect = PartOf<DeadlyAura>(*superiorJobSpecialEffect, "SpecialDeadlyEffect");
  if (!AuraFollowsEp()) return;
  // Removing first keeps a second call from subscribing twice. The event is shared by all
  // participants, so the handler also runs when someone else's EP changes.
  onEpChanged().Remove(this);
  onEpChanged().Add(this, &PlayerModel::ValidateSuperiorJobAuraEffectByEp);
}

// For these jobs the EP decides whether the aura is lit, so ShowDeadly does not put it out itself.
bool PlayerModel::AuraFollowsEp() const {
  return JobId() == JobLib::Druid || JobId() == JobLib::Oboro || JobId() == JobLib::Tokenshi;
}

void PlayerModel::SetSuperiorJobAuraEffectActive(bool active) {
  if (auraEffectController) auraEffectController->FadeParticleSystem(active);
}

void PlayerModel::ValidateSuperiorJobAuraEffectByEp() {
  // Integer division: a maximum of 1000 lights the aura from 500 EP, and so does 1001.
  const bool active = emotion >= maxEmotion / 2;
  if (JobId() != JobLib::Tokenshi) return SetSuperiorJobAuraEffectActive(active);
  // Job 63 pays for a catch and a throw in one, and keeps its aura until the throw is over.
  Run(SetSuperiorJobAuraEffectAfterTheThrow(active));
}

Sequence PlayerModel::SetSuperiorJobAuraEffectAfterTheThrow(bool active) {
  // Waits for the throw to begin before waiting for its end; the second wait alone would pass at
  // once while IsThrow is still false. `active` keeps the value from when the EP changed.
  co_await Until([this] { return IsThrow; });
  co_await Until([this] { return !IsThrow; });
  SetSuperiorJobAuraEffectActive(active);
}

void PlayerModel::ActiveKetsujinAura() {
  if (!superiorJobSpecialDeadlyEffect) return;
  if (KetsujinValue >= NEED_KETSUJINVALUE) {
    superiorJobSpecialDeadlyEffect->ActivateDeadlyAura();
    SetSuperiorJobAuraEffectActive(false);
  } else if (superiorJobSpecialDeadlyEffect->Object().IsActiveSelf()) {
    SetSuperiorJobAuraEffectActive(true);
    superiorJobSpecialDeadlyEffect->DeactivateDeadlyAura();
  }
}

Sequence PlayerModel::PlayDeadlyAura() {
  // Makenshi stays with the first-stage aura even while IsRizin or IsThrow is set.
  const bool isSecondStage = JobId() != JobLib::Makenshi && (IsRizin || IsThrow);
  if (!isSecondStage) {
    co_await Channel(superiorJobDeadlyEffect);
  } else if (superiorJobSpecialDeadlyEffect) {
    co_await Channel(superiorJobSpecialDeadlyEffect);
    // The second stage puts out both auras once channelled, whereas the first leaves its own lit.
    superiorJobSpecialDeadlyEffect->DeactivateDeadlyAura();
    if (superiorJobDeadlyEffect) superiorJobDeadlyEffect->DeactivateDeadlyAura();
  }
}

Sequence PlayerModel::PlayDeadlyAttackAura() {
  // Falls back on the ordinary deadly aura when the effect has no part for the attack.
  return Channel(superiorJobDeadlyAttackEffect ? superiorJobDeadlyAttackEffect : superiorJobDeadlyEffect);
}

Sequence PlayerModel::DragonAirPlayDeadlyAttackAura() {
  if (!superiorJobDeadlyEffect) co_return;
  // Cannot go through Channel, which would call the ordinary activation.
  superiorJobDeadlyEffect->DragonAirActivateDeadlyAura();
  co_await Seconds(superiorJobDeadlyEffect->ChannelTime());
}

void PlayerModel::SelectMakenshiAura(int value2) {
  if (!superiorJobSpecialDeadlyEffect) return;
  SceneObject& aura = superiorJobSpecialDeadlyEffect->Object();
  // `value2` picks the child by name, so 3 looks for effect_buff_3. It is looked up before
  // anything is switched on, so a number without a child leaves the aura as it was.
  const auto buff = aura.FindChild(fmt::format("effect_buff_{}", value2));
  if (!buff) return;
  aura.SetActive(true);
  buff->SetActive(true);
}
