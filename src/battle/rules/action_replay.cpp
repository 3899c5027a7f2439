/*
 * Replays one participant's recorded action as a timed sequence. The record's action letter picks
 * a branch, which shows its cut-in or framing, starts the hits on others, attacks the gates, then
 * handles the actor's own result and closes. Hits run on the registry as sequences of their own,
 * so two counters tie them to the replay: one rises when a hit is started, the other when one
 * ends, and closing waits for the second to catch up. The effect name is also shared and must be
 * set before a hit starts.
 */
#include "battle/rules/action_replay.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "battle/presentation/effect_factory.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/reboon_icon.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/passive_names.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "foundation/config/settings.h"
#include "sound/vexa_sound.h"

namespace {

// The times are in seconds. Those for landing, crouching and taking off are handed to the actor's
// moves, and what those moves return is then waited for.
constexpr float kFramingSeconds = 0.8f;
constexpr float kAfterStrike = 0.3f;
constexpr float kSelfEffectSeconds = 1;
constexpr float kAfterDeadly = 1;
constexpr float kAfterKnockBack = 0.5f;
constexpr float kBeforeSlide = 0.2f;
constexpr float kSlideSeconds = 0.25f;
constexpr float kLandingSeconds = 0.1f;
constexpr float kCrouchSeconds = 0.05f;
constexpr float kTakeOffSeconds = 0.4f;
constexpr const char* kHitEffect = "effect_hit";

// Their auras follow gauges of their own, so an oracle does not light them.
constexpr std::array<int, 5> kUnlitJobs{JobLib::Ketsujin, JobLib::Oracle, JobLib::Druid, JobLib::Oboro,
                                        JobLib::Tokenshi};

// Recasts the actor's own result as a hit, so that the self effect can run through the same
// sequence as any other hit.
Shared<NetworkData::AttackablePlayers> CreateAttackablePlayerByActionPlayer(const NetworkData::ActionPlayer& action) {
  return NetworkData::AttackablePlayers{.statusEffects = action.statusEffects,
                                        .id = action.id,
                                        .isForesight = action.isForesight,
                                        .isLucky = action.isLucky,
                                        .changedHp = action.changedHp,
                                        .ketsujinValue = action.ketsujinValue};
}

// A hit without a positive change leaves the gauge alone. One that brings it to 0 first writes the
// 0 and then hides the gauge.
void DamagePlusHp(const NetworkData::AttackablePlayers& hit, PlayerModel& model) {
  if (hit.changedPlusHp <= 0) return;
  model.SetPlusHpValue(hit.plusHp, hit.maxPlusHp);
  if (hit.plusHp == 0) model.ChangePlusHpGaugeStatus(false);
}

}  // namespace

// The actor and its InitPlayer must exist already, since the job is read here. The registry is
// kept by reference and has to outlive the replay.
ActionReplay::ActionReplay(Player& registry, const Ref<PlayerModel>& actor, Shared<NetworkData::ActionPlayer> record)
    : registry_(registry),
      actor_(actor),
      record_(std::move(record)),
      jobId_(actor->InitPlayer->jobId),
      canUseDeadly_(actor->canUseDeadly()),
      canUseSuperDeadly_(actor->canUseSuperDeadly) {}

Sequence ActionReplay::Play() {
  if (!Settings::Instance()->isRelease()) {
    for (const auto& line : record_->nodeLogs.OrEmpty()) Log::Error(line);
  }
  const std::string& action = record_->action;
  // A deadly that was not activated changes its cells and ends here, so the actor's current deadly
  // is not replaced either.
  if (action == "D" && !record_->deadlyActivated) {
    ChangeCells();
    co_return;
  }
  // Set before any branch runs, because each hit copies the name when it starts. Weapon skills and
  // buddy blasts replace it later.
  clientPanelEffectName = JobLib::GetJobHitEffectName(jobId_);
  if (action == "A") co_await Attack();
  if (action == "SP_D") co_await SpecialDeadly();
  if (action == "RS" || action == "LS") co_await WeaponSkill(action == "RS");
  if (action == "B") co_await BuddyBlast();
  if (action == "D") co_await Deadly();

  // Taken over only after the action, since the knock-back in DeadlyOnOthers is decided by the
  // deadly that the actor held until now.
  if (record_->deadly) {
    actor_->MyDeadlyMaster = record_->deadly;
    actor_->DeadlyRange = record_->deadly->effectablePositions.OrEmpty();
  }
  // Attacks and buddy blasts get their cells here. Weapon skills and deadlies have already applied
  // the same records before their hits.
  ChangeCells();
}

// Follows the same branches as Play and its steps, so a change to what they show has to be made
// here too.
std::vector<Sprite> ActionReplay::PreparePictures() const {
  std::vector<Sprite> pictures;
  const auto add = [&pictures](std::vector<Sprite> more) { std::ranges::move(more, std::back_inserter(pictures)); };
  // A downloaded picture is read when it is first shown, as a bundle's is.
  const auto addDownloaded = [&pictures](const Sprite& picture) {
    if (!picture) return;
    picture.texture->Prepare();
    pictures.push_back(picture);
  };
  const std::string& action = record_->action;
  const auto& player = *actor_->InitPlayer;
  std::string hitEffect = JobLib::GetJobHitEffectName(jobId_);
  if (action == "RS" || action == "LS") {
    const bool isRight = action == "RS";
    add(EffectFactory::PrepareBundleTemplate(EffectFactory::AuraBundleName));
    if (actor_->SkillCard()) {
      add(EffectFactory::PrepareBundleTemplate(EffectFactory::CardBundleName));
      addDownloaded(actor_->DisplayCard());
    }
    add(EffectFactory::PrepareCutIn(
        EffectFactory::SkillAssetIdOf(*actor_, isRight, record_->enemySkillReactivationAssetId, false)));
    // The same choice as in WeaponSkill: the weapon's own effect wins, and without a weapon the
    // job's effect stays.
    const auto& weapon = isRight ? player.rightSkillWeapon : player.leftSkillWeapon;
    if (weapon) hitEffect = weapon->effectRange;
  }
  if (action == "B") {
    add(EffectFactory::PrepareBundleTemplate(EffectFactory::AuraBundleName));
    const auto& buddy = actor_->MyBuddy;
    if (buddy && buddy->buddySkillBlast) add(EffectFactory::PrepareCutIn(buddy->buddySkillBlast->assetId));
    addDownloaded(actor_->DisplayBuddy());
    hitEffect = kHitEffect;
  }
  if ((action == "D" && record_->deadlyActivated) || action == "SP_D") {
    add(EffectFactory::PrepareCutIn(EffectFactory::DeadlyAssetIdOf(*actor_, action == "SP_D")));
  }
  if (!hitEffect.empty()) add(EffectFactory::PrepareBundleTemplate(hitEffect));
  return pictures;
}

// --- The actions

Sequence ActionReplay::Attack() {
  VexaMainCam::Instance()->ZoomTo(actor_->GetAttackPanels());
  // Gives the camera time to frame the panels before the strike starts.
  co_await Seconds(kFramingSeconds);
  co_await Strike();
  co_await Finish();
}

Sequence ActionReplay::SpecialDeadly() {
  const auto& icon = registry_.connectionProblemIcon;
  // Ketsujin always gets the cut-in, Oboro only with enough emotion, and DragonAir only if the
  // super deadly was available at the start. In other cases the strike follows at once.
  if (jobId_ == JobLib::Ketsujin ||
      (jobId_ == JobLib::Oboro && actor_->emotion >= PlayerModel::NEED_OBORO_ATTACK_EMOTION)) {
    co_await actor_->ShowDeadly(icon, record_->changedEmotion, true, false, false, false);
    VexaMainCam::Instance()->ZoomTo(actor_->GetSpecialDeadlyPanels());
  } else if (jobId_ == JobLib::DragonAir && canUseSuperDeadly_) {
    co_await actor_->ShowDeadly(icon, record_->changedEmotion, true, false, canUseDeadly_, canUseSuperDeadly_);
    ChangeCells();
  }
  co_await Strike();
  co_await Finish();
}

Sequence ActionReplay::WeaponSkill(bool isRight) {
  co_await actor_->ShowSkill(registry_.connectionProblemIcon, record_->changedEmotion, isRight,
                             record_->enemySkillReactivationAssetId);
  // The cells change after the cut-in and before the hits, so the hits land on the changed grid.
  ChangeCells();
  const auto& weapon = isRight ? actor_->InitPlayer->rightSkillWeapon : actor_->InitPlayer->leftSkillWeapon;
  if (weapon) clientPanelEffectName = weapon->effectRange;
  co_await HitFromAfar();
  co_await Finish();
}

Sequence ActionReplay::BuddyBlast() {
  // Without a blast only the framing and the cut-in are skipped; the recorded hits are still
  // shown.
  if (const auto& buddy = actor_->InitPlayer->buddy; buddy && buddy->buddySkillBlast) {
    VexaMainCam::Instance()->ZoomTo(actor_->GetBuddyBlastPanels());
    co_await actor_->ShowBuddyBlast(registry_.connectionProblemIcon);
  }
  clientPanelEffectName = kHitEffect;
  co_await HitFromAfar();
  co_await Finish();
}

Sequence ActionReplay::Deadly() {
  // Only DragonAir passes on its two flags; for other jobs ShowDeadly gets false for both,
  // whatever the actor could use.
  const bool passesFlags = jobId_ == JobLib::DragonAir;
  co_await actor_->ShowDeadly(registry_.connectionProblemIcon, record_->changedEmotion, false, actor_->IsEagle,
                              passesFlags && canUseDeadly_, passesFlags && canUseSuperDeadly_);
  co_await LandEagle();
  ChangeCells();
  if (jobId_ == JobLib::Makenshi) SelectMakenshiAura();
  co_await DeadlyOnOthers();
  if (jobId_ == JobLib::Oracle) HastenRebirths();
  if (record_->attackableGates.HasItems()) {
    // DeadlyOnOthers sets the flag when a target's position changed, which earns a short pause
    // before the gates are attacked.
    if (isExtensionTime) co_await Seconds(kAfterKnockBack);
    co_await actor_->AttackGates(record_, clientPanelEffectName, false, record_->actionOrder);
  }
  co_await DeadlyOnSelf();
  co_await SelfEffect();
  co_await Close();
  co_await Seconds(kAfterDeadly);
}

// --- What they share

Sequence ActionReplay::Strike() {
  if (record_->attackablePlayers.HasItems()) {
    // The hits and their sound start once intime has passed, in step with the animation. With an
    // outtime of 0.5 the wait after them is 0.5 + 0.3 = 0.8 seconds. If no players were hit there
    // is no animation, but the gates are still attacked.
    const auto times = actor_->AttackAnim(record_->attackablePlayers);
    co_await Seconds(times.intime);
    VEXASound::Play(JobLib::GetJobHitSound(jobId_));
    HitAll(Whom::Others);
    co_await Seconds(times.outtime + kAfterStrike);
  }
  co_await actor_->AttackGates(record_, clientPanelEffectName, true, 0);
}

// Starts the hits at once, with no strike animation. They may still be running when the gates are
// done; Close waits for them.
Sequence ActionReplay::HitFromAfar() {
  HitAll(Whom::Others);
  co_await actor_->AttackGates(record_, clientPanelEffectName, false, 0);
}

Sequence ActionReplay::Finish() {
  HitAll(Whom::Self);
  co_await SelfEffect();
  co_await Close();
}

// It is waited for by time alone, though its end counts as that of a hit.
Sequence ActionReplay::SelfEffect() {
  // Without a change of hit points there is nothing to show, except for a foresight.
  if (record_->changedHp == 0 && !record_->isForesight) co_return;
  // Started directly and not through Hit, so the number of hits to wait for does not rise.
  StartHit({actor_, CreateAttackablePlayerByActionPlayer(*record_)}, record_->passives, 0);
  co_await Seconds(kSelfEffectSeconds);
}

Sequence ActionReplay::Close() {
  actor_->SetKetsujinValue(record_->ketsujinValue);
  actor_->SetActionPoint(actor_, record_->myGroupActionPoint);
  // Compares with >= because a self effect raises only the ended count: two hits and a self effect
  // need 2 but can reach 3. With no hits, 0 >= 0 ends the wait at once.
  co_await Until([this] { return *attackedPlayersCount >= needAttackPlayersCount; });
}

// --- The deadly's own steps

Sequence ActionReplay::LandEagle() {
  // The deadly in the record takes precedence; the one the actor already holds is used when the
  // record has none.
  const auto deadly = record_->deadly ? record_->deadly : actor_->MyDeadlyMaster;
  if (!actor_->IsEagle || !deadly || deadly->jobId != JobLib::Eagle) co_return;
  co_await Seconds(actor_->ChangePosition(record_->x, record_->y, 0, false, kLandingSeconds, false));
}

Sequence ActionReplay::TakeOff() {
  // A Makenshi flies only with an eagle passive in this record. An actor that is already an eagle
  // does not take off again.
  const bool flies = jobId_ == JobLib::Eagle ||
                     (jobId_ == JobLib::Makenshi && HasPassive(record_->passives, NetworkData::PassiveType::eagle));
  if (actor_->IsEagle || !flies) co_return;
  co_await Seconds(actor_->JumpBeforeAction(record_->x, record_->y, 0, false, kCrouchSeconds, true));
  co_await Seconds(actor_->ChangePosition(record_->x, record_->y, 0, false, kTakeOffSeconds, true));
}

// The target is taken by value, so its model and hit stay alive while the sequence is suspended.
Sequence ActionReplay::Slide(Target target) {
  VexaMainCam::Instance()->ReturnToDefault();
  co_await Seconds(kBeforeSlide);
  // The new cell is written before the movement starts, so it already holds during the quarter
  // second of sliding.
  target.model->RealPosition = {target.hit->x, target.hit->y};
  target.model->ChangePosition(target.hit->x, target.hit->y, 0, false, kSlideSeconds, false);
  co_await Seconds(kSlideSeconds);
}

Sequence ActionReplay::DeadlyOnOthers() {
  // Looks at the job of the deadly that the actor holds, not at the actor's own job as
  // DeadlyOnSelf does.
  const bool knocksBack = actor_->MyDeadlyMaster && actor_->MyDeadlyMaster->jobId == JobLib::Tokenshi;
  for (const Target& target : Targets(Whom::Others)) {
    if (target.model->IsDead) continue;  // An earlier hit may have felled it during a slide.
    if (target.hit->isPosChanged && knocksBack) co_await Slide(target);
    // Others get no passives here, while the actor's own hit gets those of the record.
    Hit(target, nullptr, record_->actionOrder);
    ShowDeadlyExtras(target);
    // Also set when the target did not slide, since only the change of position counts.
    isExtensionTime |= target.hit->isPosChanged;
  }
}

// The take-off sits inside the loop, so it happens only when the record lists the living actor
// among its own targets.
Sequence ActionReplay::DeadlyOnSelf() {
  for (const Target& target : Targets(Whom::Self)) {
    co_await TakeOff();
    if (target.hit->isPosChanged && (jobId_ == JobLib::Vulcan || jobId_ == JobLib::Tokenshi)) co_await Slide(target);
    Hit(target, record_->passives, record_->actionOrder);
    ShowDeadlyExtras(target);
  }
}

void ActionReplay::SelectMakenshiAura() {
  for (const auto& passive : record_->passives.OrEmpty()) {
    // The fraction of the value is dropped, so 2.0 selects aura 2.
    if (passive->type == "additionalAttack") actor_->SelectMakenshiAura(static_cast<int>(passive->value2));
  }
}

void ActionReplay::ShowDeadlyExtras(const Target& target) {
  const auto& [model, hit] = target;
  if (jobId_ == JobLib::Oracle && std::ranges::count(kUnlitJobs, model->InitPlayer->jobId) == 0) {
    model->SetSuperiorJobAuraEffectActive(true);
  }
  // Goes on only for a full gauge: 50 of 50 passes, 30 of 50 does not. The first test keeps out 0
  // of 0, which would otherwise count as full.
  if (hit->maxPlusHp <= 0 || hit->plusHp != hit->maxPlusHp) return;
  model->ChangePlusHpGaugeStatus(true);
  model->SetPlusHpValue(hit->plusHp, hit->maxPlusHp);
  // The user's own gauge is also shown in the status menu, so both have to be updated together.
  if (model == registry_.UserPlayer) {
    MenuManager::Instance()->StatusMenu->PlayerInfo->ChangePlusHpBarStatus(true, hit->plusHp, hit->maxPlusHp);
  }
}

// Sets the rebirth counter to 1 on the header icons of the actor's group, leaving out oracles and
// participants that the registry does not find.
void ActionReplay::HastenRebirths() {
  const auto row = MenuManager::Instance()->HeaderMenu->GetRebornIconListByGroupId(actor_->GroupId);
  if (!row) return;
  for (const auto& [id, icon] : row->reboonIcons) {
    const auto fallen = registry_.Find(id);
    if (icon && fallen && fallen->InitPlayer->jobId != JobLib::Oracle) icon->SetRebornTurnNumber(1);
  }
}

// --- Hits and cells

std::vector<ActionReplay::Target> ActionReplay::Targets(Whom whom) const {
  std::vector<Target> targets;
  for (const auto& hit : record_->attackablePlayers.OrEmpty()) {
    // The two comparisons must agree. In a record with id 7, the hit with id 7 is kept for Self
    // and skipped for Others.
    if (!hit || (hit->id == record_->id) != (whom == Whom::Self)) continue;
    const auto model = registry_.Find(hit->id);
    if (model && !model->IsDead) targets.push_back({model, hit});
  }
  return targets;
}

void ActionReplay::HitAll(Whom whom) {
  for (const Target& target : Targets(whom)) Hit(target, record_->passives, 0);
}

void ActionReplay::Hit(const Target& target, const Passives& passives, int order) {
  // Counted before the start, so that Close cannot miss a hit that is already under way.
  ++needAttackPlayersCount;
  StartHit(target, passives, order);
  // The extra gauge is updated right after the start, without waiting for the hit's sequence to
  // end.
  DamagePlusHp(*target.hit, *target.model);
}

// The hit counts as ended when its sequence is over, also when that failed.
void ActionReplay::StartHit(const Target& target, const Passives& passives, int order) {
  registry_.Run(PlayHit(target, passives, clientPanelEffectName, order, attackedPlayersCount));
}

// The parameters are values because the sequence may outlive its caller; references would dangle
// after the first suspension. The shared counter stays valid for the same reason.
Sequence ActionReplay::PlayHit(Target target, Passives passives, std::string effect, int order,
                               std::shared_ptr<int> ended) {
  co_await target.model->ShowEffectOnAttackablePlayer(passives, target.hit, effect, nullptr, order);
  ++*ended;
}

void ActionReplay::ChangeCells() {
  for (const auto& cell : record_->changeMass.OrEmpty()) {
    if (cell) StageBuilder::Instance()->ChangeMapMass(cell);
  }
}
