/*
 * Plays one hit on a participant from the first slide to the last status icon, and its death and
 * return. ShowHit is the spine: it moves the model, awaits the damage or recovery sequence, and
 * sets statuses at the end. Both kinds of sequence change hp, ep and the user's gauges through
 * ApplyChange before they show a number. Sequences overlap, and a blow may kill while ShowHit is
 * waiting, so ShowHit reads IsDead again at each stage instead of keeping an earlier answer. Die
 * and Respawn are the two methods here that write that flag.
 */
#include "battle/presentation/animation_position_display.h"
#include "battle/presentation/damage_display.h"
#include "battle/presentation/effect_factory.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/sprite_flicker.h"
#include "battle/rules/passive_names.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/read_out_time.h"
#include "battle/rules/stage_builder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/numbers.h"
#include "foundation/config/settings.h"
#include "sound/vexa_sound.h"

namespace {

// ShowHit does not wait for this slide, so the damage plays while the model is still being pushed.
constexpr float kKnockBackSeconds = 0.8f;
constexpr float kHitEffectSeconds = 0.5f;
constexpr Vec3 kShake{0.3f, 0.1f, 0};
constexpr float kShakeSeconds = 0.3f;
// Longer than the shake, which is all that Flinch waits for: the avatar still blinks while the
// number comes up.
constexpr float kBlinkSeconds = 0.7f;
constexpr float kMoveLabelSeconds = 0.3f;
constexpr float kFadeSeconds = 1;

bool LogsDiagnostics() { return !Settings::Instance()->isRelease(); }

// The record stays the server's word on what happened; its read-out must not count the blow's extras again.
PlayerModel::Hit PassiveRecoveryOf(const NetworkData::AttackablePlayers& hit) {
  return NetworkData::AttackablePlayers{.id = hit.id,
                                        .changedHp = hit.passiveRecoverValue,
                                        .ketsujinValue = hit.ketsujinValue,
                                        .myGroupActionPoint = hit.myGroupActionPoint};
}

}  // namespace

// --- One hit of an action

Sequence PlayerModel::ShowEffectOnAttackablePlayer(Passives passives, Hit attackablePlayer,
                                                   std::string clientPanelEffectName, std::function<void()> callback,
                                                   int arrowStormActionOrder) {
  co_await ShowHit(passives, attackablePlayer, clientPanelEffectName, arrowStormActionOrder);
  if (callback) callback();
}

// The arguments come by value because a sequence outlives the call that starts it; a reference
// could dangle at the first wait.
Sequence PlayerModel::ShowHit(Passives passives, Hit hit, std::string effect, int arrowStormActionOrder) {
  if (hit->isPosChanged && !IsDead) {
    // ChangePosition leaves RealPosition alone, so it is set here; otherwise ResetToRealPosition
    // would put the model back on the cell it was pushed from.
    RealPosition = {hit->x, hit->y};
    ChangePosition(hit->x, hit->y, 0, false, kKnockBackSeconds, false);
  }

  // A hit may do both: changedHp -30 with changedEp 5 loses and gains. It then goes through
  // IETakeDamage once, which applies both numbers, and only the sound and picture of recovery
  // follow. A hit that changes nothing also takes the damage path, so it still gets its flinch and
  // read-out.
  const bool loses = hit->changedHp < 0 || hit->changedEp < 0;
  const bool gains = hit->changedHp > 0 || hit->changedEp > 0;
  if ((loses || !gains) && !IsDead) co_await IETakeDamage(hit, 0, effect, arrowStormActionOrder);
  // Read after the damage, not before: a blow that has just killed must not be followed by a
  // recovery.
  const bool recovers = gains && !IsDead;
  if (recovers && loses) {
    ShowRecovery(effect);  // The damage has applied both changes, and read them out.
  } else if (recovers) {
    co_await IETakeRecover(hit, 0, effect);
  }

  if (hit->passiveRecoverValue > 0 && !IsDead) {
    // This writes to the shared record, so whoever reads it later sees the passive recovery in
    // place of the blow. IETakeDamage works on its own copy for that reason.
    hit->changedHp = hit->passiveRecoverValue;
    hit->changedEp = 0;
    co_await IETakeRecover(PassiveRecoveryOf(*hit), 0, effect);
  }
  // The recovery paths have shown this effect already. A victim that died of the blow counts as
  // not recovering and gets it here.
  if (!recovers) {
    ShowHitEffect(effect);
    co_await Seconds(kHitEffectSeconds);
  }
  // Statuses come last, so a participant killed by this hit gets no new icons.
  ChangeStatuses(passives, hit);
}

// With several additionalAttack passives the last one gives the icon number; with none it stays 0.
// IsThrow is set even on the dead, while applying and removing statuses is for the living.
void PlayerModel::ChangeStatuses(const Passives& passives, const Hit& hit) {
  int iconNumber = 0;
  for (const auto& passive : passives.OrEmpty()) {
    if (passive && passive->type == "additionalAttack") iconNumber = TruncateToInt(passive->value2);
  }
  if (HasPassive(passives, NetworkData::PassiveType::_throw)) IsThrow = true;
  if (IsDead) return;
  if (hit->GetsPassiveSkill()) ApplyPassiveSkills(hit->statusEffects, iconNumber);
  if (hit->GetsClearPassiveSkill()) RemovePassiveSkills(hit);
}

// --- Damage

Sequence PlayerModel::IETakeDamage(Hit attackablePlayer, float delay, std::string effect, int arrowStormActionOrder) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the replay changes the record meanwhile.
  const NetworkData::AttackablePlayers hit = *attackablePlayer;
  // Judged before the delay and before ApplyDamage lowers hp. Asked afterwards, the same blow
  // would be measured against hp it has already reduced.
  const bool lethal = IsLethal(hit.changedHp);
  const bool hangsOn = lethal && hit.SurvivedAttack();
  co_await Seconds(delay);

  if (IsPlayer() && hit.changedPlusHp > 0) {
    const auto panel = PlayerInfoPresenter::Instance();
    panel->PlusHPGauge->SetGaugeValue(static_cast<float>(hit.plusHp), static_cast<float>(hit.maxPlusHp));
    if (hit.plusHp == 0) panel->ChangePlusHpBarStatus(false, 0, 0);
  }
  ApplyDamage(hit.changedHp, hit.changedEp, hit.ketsujinValue, hangsOn);
  TakeActionPoint(hit.id, hit.myGroupActionPoint);
  // The values are already changed by now; the flinch, the number and its reading time only delay
  // what follows, so a death never starts before its number has been shown.
  co_await Flinch(effect);
  DamageDisplay::ShowDamageDisplay(Object(), hit, arrowStormActionOrder, DisplayPoint);
  co_await Seconds(ReadOutSeconds(hit, arrowStormActionOrder));

  if (hangsOn) {
    // ApplyDamage has already brought hp to 1. Setting it again after the waits, on the panel too,
    // overrides whatever changed it meanwhile.
    Funbari();
  } else if (lethal && !hit.isUsingKamikaze) {
    // A lethal hit with isUsingKamikaze ends with IsDead still false. If the server's hp is zero
    // or less, IESyncWithNetPlayers plays the death at the end of the turn.
    co_await Die();
  }
}

// The counterpart of IETakeDamage for harm met while moving. Without a movePlayer the values still
// change, but no action points are set and no number appears. A foresight label doubles the final
// wait, from 0.3 to 0.6 seconds.
Sequence PlayerModel::IETakeMoveDamage(Shared<NetworkData::MovePlayer> movePlayer, Passives passives, int changedHp,
                                       int changedEp, int ketsujinValue, float delay, std::string effect,
                                       bool isFunbari, bool isLucky) {
  const bool lethal = IsLethal(changedHp);
  co_await Seconds(delay);

  ApplyDamage(changedHp, changedEp, ketsujinValue, lethal && isFunbari);
  if (movePlayer) TakeActionPoint(movePlayer->id, movePlayer->myGroupActionPoint);
  co_await Flinch(effect);
  const bool isForesight = movePlayer && movePlayer->isForesight;
  if (movePlayer) DamageDisplay::ShowMoveDamageDisplay(passives, Object(), changedHp, changedEp, isForesight, isLucky);
  co_await Seconds(isForesight ? 2 * kMoveLabelSeconds : kMoveLabelSeconds);

  if (lethal && isFunbari) {
    Funbari();
  } else if (lethal) {
    co_await Die();
  }
}

// Changes are signed, with a loss below zero. The panel's ChangeHP takes the opposite sign:
// changedHp -30 is handed over as 30, while hp itself goes down by 30.
void PlayerModel::ApplyChange(int changedHp, int changedEp, int ketsujinValue) {
  if (IsPlayer()) PlayerInfoPresenter::Instance()->ChangeHP(-changedHp);
  SetHP(hp + changedHp);
  SpendEp(changedEp);
  SetKetsujinValue(ketsujinValue);
}

void PlayerModel::ApplyDamage(int changedHp, int changedEp, int ketsujinValue, bool hangsOn) {
  if (!IsPlayer() && changedEp != 0 && LogsDiagnostics()) {
    Log::Error("プレイヤー名 : {}, 吸収値 : {}", InitPlayer->name, -changedEp);
  }
  // One who hangs on loses all but one point, whatever the blow: with hp 40 and a blow of -60 the
  // change becomes 1 - 40 = -39, which leaves 1. The panel receives the same reduced change and so
  // agrees with the model.
  ApplyChange(hangsOn ? 1 - hp : changedHp, changedEp, ketsujinValue);
}

void PlayerModel::TakeActionPoint(int playerId, int value) {
  SetActionPoint(Player::Instance()->Find(playerId), value);
}

Sequence PlayerModel::Flinch(std::string effect) {
  Tween::ShakePosition(Object(), kShake, {.time = kShakeSeconds});
  SpriteFlicker::DoFlicker(avatarImage->Object(), kBlinkSeconds, 0);
  ShowEffectOnSelf(effect);
  co_await Seconds(kShakeSeconds);
}

void PlayerModel::Funbari() {
  if (IsPlayer()) PlayerInfoPresenter::Instance()->SetHP(1);
  SetHP(1);
}

// --- Recovery

Sequence PlayerModel::IETakeRecover(Hit attackablePlayer, float delay, std::string effect) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy, as the replay changes the record meanwhile.
  const NetworkData::AttackablePlayers hit = *attackablePlayer;
  // Unlike damage, a recovery does not wait for its number to be read: the sequence ends as soon
  // as the number is put up.
  co_await Seconds(delay);
  ApplyRecovery(hit.changedHp, hit.changedEp, hit.ketsujinValue);
  TakeActionPoint(hit.id, hit.myGroupActionPoint);
  ShowRecovery(effect);
  DamageDisplay::ShowDamageDisplay(Object(), hit, 0, nullptr);
}

Sequence PlayerModel::IETakeRecoverByAnother(Passives passives, int changedHp, int changedEp, int ketsujinValue,
                                             float delay, std::string effect) {
  co_await Seconds(delay);
  ApplyRecovery(changedHp, changedEp, ketsujinValue);
  ShowRecovery(effect);
  DamageDisplay::ShowMoveDamageDisplay(passives, Object(), changedHp, changedEp, false, false);
}

// Changes no hp or ep; it shows the healing picture and sets the statuses once the delay is over.
Sequence PlayerModel::RecoverEffect(Passives passives, float delay) {
  co_await Seconds(delay);
  ShowHitEffect(DEFAULT_HEALING_EFFECT);
  SetStatus(passives);
}

void PlayerModel::ApplyRecovery(int changedHp, int changedEp, int ketsujinValue) {
  ApplyChange(changedHp, changedEp, ketsujinValue);
  if (IsPlayer() && changedEp != 0 && LogsDiagnostics()) Log::Error("吸収合計値 : {}", changedEp);
}

// Touches no values, so ShowHit can call it after a damage sequence that has already applied the
// gain.
void PlayerModel::ShowRecovery(const std::string& effect) {
  VEXASound::Play(SENames::se_42_resurrection);
  ShowHitEffect(effect);
}

// Blessings come down from above; anything else strikes the body.
void PlayerModel::ShowHitEffect(const std::string& effect) {
  using enum AnimationDisplayPoint;
  const bool heals = effect == DEFAULT_HEALING_EFFECT;
  if (!heals && effect != "effect_range_5" && effect != "effect_attack_job4") return ShowEffectOnSelf(effect);
  EffectFactory::Instance()->PlaySmallEffectOnPlayer(DisplayPoint->PointTransform(heals ? Down : Up),
                                                     DisplayPoint->DisplayAt(Up), effect, "", true);
}

void PlayerModel::ShowEffectOnSelf(const std::string& effect) {
  EffectFactory::Instance()->PlaySmallEffectOnPlayer(Object(), Object().Position(), effect, "", false);
}

// --- Death and return

Sequence PlayerModel::Die() {
  // Several sequences may find the same participant dead. The flag is raised before the first
  // wait, so a second call returns at once and the death plays a single time.
  if (IsDead) co_return;
  IsDead = true;
  hp = 0;
  MyDeadlyMaster = RootMyDeadlyMaster;
  DeadlyRange = RootDeadlyRange;

  VEXASound::Play(SENames::se_41_walk_out);
  FadeAvatar(1, 0);
  if (superiorJobSpecialEffect) superiorJobSpecialEffect->SetActive(false);
  RemoveSelectPassiveSkills("foresight");
  ShowEffectOnSelf("dead");
  co_await Seconds(kFadeSeconds);
  if (IsDead) Hide();  // A phase that came early may have brought it back already.
}

// Also serves one who is alive: it is moved and refilled in the same way, but the exchange returns
// false and the resurrection is not played.
void PlayerModel::Respawn(int x, int y) {
  Show();
  Object().SetPosition(stageBuilder->GetPositionFor(x, y));
  PlayerX = x;
  PlayerY = y;
  SetHP(maxHp);
  SetKetsujinValue(KetsujinValue);
  if (IsPlayer()) PlayerInfoPresenter::Instance()->SetHP(maxHp);
  if (std::exchange(IsDead, false)) Run(IERespawn());
}

Sequence PlayerModel::IERespawn() {
  ShowEffectOnSelf("resurrection");
  VEXASound::Play(SENames::se_42_resurrection);
  if (superiorJobSpecialEffect) {
    superiorJobSpecialEffect->SetActive(true);
    SetSuperiorJobAuraEffectActive(canUseDeadly());
  }
  co_await NextFrame();
  // Starts from the present alpha, not from 0: one called back halfway through its fade-out
  // brightens from there without a jump.
  FadeAvatar(avatarImage->color.a, 1);
}

void PlayerModel::FadeAvatar(float from, float to) {
  // Without this stop, a fade-out still running would go on writing alpha against the new fade.
  avatarFade_.Stop();
  avatarFade_ = Tween::Value(avatarImage, from, to, [image = avatarImage](float alpha) { image->SetAlpha(alpha); },
                             {.time = kFadeSeconds, .ease = Ease::Linear});
}
