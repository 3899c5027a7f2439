/*
 * Plays a participant's skill, deadly, buddy blast and strike on gates as sequences that callers
 * await. The first three ask CheckInStep before they move the camera, and end early when the
 * connection is not stable. Otherwise they run camera, aura and animation in turn, and a skill or
 * a deadly changes the EP only after its animation. AttackGates makes no such check: it lunges,
 * deals the hits one by one, raises fallen gates again and then updates their statuses.
 */
#include "battle/presentation/effect_factory.h"
#include "battle/presentation/main_ui_canvas.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/gate_controller.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/player_model.h"
#include "battle/rules/read_out_time.h"
#include "engine/ui/image.h"
#include "foundation/assets/image_cache.h"
#include "sound/vexa_sound.h"

namespace {

constexpr float kZoomSeconds = 0.3f;
constexpr float kBeforeEagleStrike = 0.5f;
constexpr float kAfterLunge = 0.3f;
constexpr float kAfterGateHits = 0.5f;
constexpr float kExplosionSeconds = 1;
constexpr float kRevivalSeconds = 1;

// Sets the icon both ways, so a stable connection also hides one left from an earlier action. The
// icon may be null; the result is the same without it.
bool CheckInStep(const Ref<SceneObject>& connectionProblemIcon) {
  const bool stable = BattleLink::isStableConnection();
  if (connectionProblemIcon) connectionProblemIcon->SetActive(!stable);
  return stable;
}

}  // namespace

Sequence PlayerModel::DrawCamera() {
  VexaMainCam::Instance()->ZoomTo(Object().Position(), kZoomSeconds);
  co_await Seconds(kZoomSeconds);
}

// `changedEp` is signed, and a cost is negative. At 700 EP a change of -500 calls SetEp(200),
// while the presenter gets the amount spent, 500.
void PlayerModel::SpendEp(int changedEp) {
  SetEp(emotion + changedEp);
  if (IsPlayer()) PlayerInfoPresenter::Instance()->ChangeEP(-changedEp);
}

// Null when there is no default card or it belongs to an unrelated job; ShowSkill then goes on
// without the card.
Shared<Master::CardSkill> PlayerModel::SkillCard() const {
  const auto card = InitPlayer->GetDefaultCard();
  const bool suits = card && (card->jobId == JobLib::AllJob || JobLib::IsSimilarJob(JobId(), card->jobId));
  return suits ? card : nullptr;
}

Sequence PlayerModel::ShowSkill(Ref<SceneObject> connectionProblemIcon, int changedEmotion, bool isRight,
                                int enemySkillReactivationAssetId) {
  const auto card = SkillCard();
  const auto weapon = isRight ? InitPlayer->rightSkillWeapon : InitPlayer->leftSkillWeapon;
  // Asked for before the connection check, so DisplayCard() can have a picture even when the skill
  // itself is not played. Once held, it is not fetched again.
  if (!myDisplayCard && !InitPlayer->newCardUrl.empty()) {
    myDisplayCard =
        ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::displayCard, InitPlayer->newCardUrl);
  }
  if (!CheckInStep(connectionProblemIcon)) co_return;

  const auto effects = EffectFactory::Instance();
  co_await DrawCamera();
  co_await effects->PlayAura(this);
  // Without a weapon this takes the second branch: the camera still frames the skill's range, but
  // no animation or sound follows.
  if (weapon && weapon->isFullScreenAnimation) {
    VexaMainCam::Instance()->ReturnToDefault();
  } else {
    VexaMainCam::Instance()->ZoomTo(isRight ? GetRightSkillPanels() : GetLeftSkillPanels());
  }
  if (card) co_await effects->PlayCard(card->name, myDisplayCard);
  if (weapon && weapon->assetId > 0) {
    co_await effects->PlaySkillAnimations(this, isRight, enemySkillReactivationAssetId, false);
  }
  if (weapon) VEXASound::Play(weapon->effectRangeSe, "/");
  SpendEp(changedEmotion);
}

Sequence PlayerModel::ShowDeadly(Ref<SceneObject> connectionProblemIcon, int changedEp, bool isSpecialDeadlyAttack,
                                 bool isEagle, bool couldUseDeadly, bool couldUseSuperDeadly) {
  if (!CheckInStep(connectionProblemIcon)) co_return;
  if (isEagle) {
    // Drops the height, so the camera aims at the ground under the eagle: (3, 20, 5) becomes (3,
    // 0, 5).
    VexaMainCam::Instance()->ZoomTo(Object().Position() * Vec3(1, 0, 1), kZoomSeconds);
    co_await Seconds(kBeforeEagleStrike);
  } else {
    co_await DrawCamera();
    co_await ChannelDeadly(isSpecialDeadlyAttack);
    FrameDeadly(isSpecialDeadlyAttack);
  }
  co_await EffectFactory::Instance()->PlayDeadlySkillAnimations(this, false, isSpecialDeadlyAttack);

  // DragonAir has two deadlies, so using one must not put out the aura while the other was still
  // available. After a special one `couldUseDeadly` decides, after an ordinary one
  // `couldUseSuperDeadly`.
  const bool hasOtherDeadlyLeft =
      JobId() == JobLib::DragonAir && (isSpecialDeadlyAttack ? couldUseDeadly : couldUseSuperDeadly);
  if (changedEp != 0) {
    SpendEp(changedEp);
  } else if (!AuraFollowsEp() && !hasOtherDeadlyLeft) {
    SetSuperiorJobAuraEffectActive(false);
  }
}

Sequence PlayerModel::ChannelDeadly(bool isSpecial) {
  if (!isSpecial) return PlayDeadlyAura();
  return DeadlyJobId() == JobLib::DragonAir ? DragonAirPlayDeadlyAttackAura() : PlayDeadlyAttackAura();
}

void PlayerModel::FrameDeadly(bool isSpecial) const {
  const int job = DeadlyJobId();
  // The || belongs to the ordinary case alone: a special deadly shows the whole grid just for
  // DragonAir, an ordinary one for Karyudo and Genma.
  const bool wholeGrid = isSpecial ? job == JobLib::DragonAir : job == JobLib::Karyudo || job == JobLib::Genma;
  if (wholeGrid) {
    VexaMainCam::Instance()->ZoomTo(StageUI::Instance()->AllPanelList);
  } else {
    VexaMainCam::Instance()->ZoomTo(isSpecial ? GetAttackPanels() : GetDeadlyPanels());
  }
}

Sequence PlayerModel::ShowBuddyBlast(Ref<SceneObject> connectionProblemIcon) {
  // The cut-in is shared, so it may still hold someone else's pictures.
  const auto hud = MainUICanvas::Instance();
  hud->BuddyBlast_avatarImage->sprite = myDisplayAvatar;
  hud->BuddyBlast_buddyImage->sprite = myDisplayBuddy;
  if (!CheckInStep(connectionProblemIcon)) co_return;

  co_await DrawCamera();
  co_await EffectFactory::Instance()->PlayAura(this);
  co_await hud->PlayBuddyBlastAnimation();
  // A missing buddy or blast skips only this last effect; the cut-in has already played.
  if (const auto blast = MyBuddy ? MyBuddy->buddySkillBlast : nullptr) {
    co_await EffectFactory::Instance()->PlayBuddyBlastAnimation(this, blast->assetId, blast->seId);
  }
}

Sequence PlayerModel::AttackGates(Shared<NetworkData::ActionPlayer> actionPlayer, std::string clientPanelEffectName,
                                  bool isAttack, int arrowStormActionOrder) {
  const auto hits = actionPlayer->attackableGates;
  AnimationTimes lunge;
  if (isAttack) {
    lunge = AttackAnim(hits);
    co_await Seconds(lunge.intime);
  }

  std::vector<Ref<GateController>> struck;
  bool exploded = false;
  for (const auto& hit : hits.OrEmpty()) {
    const auto gate = hit ? GateController::Find(hit->id) : nullptr;
    if (!gate) continue;
    struck.push_back(gate);
    // |= calls TakeDamage for each gate found, even after one has exploded. A short-circuiting ||
    // would leave later gates unharmed.
    exploded |= gate->TakeDamage(*hit, false, clientPanelEffectName, arrowStormActionOrder);
    co_await Seconds(ReadOutSeconds(*hit, arrowStormActionOrder));
  }
  co_await Seconds(isAttack ? lunge.outtime + kAfterLunge : kAfterGateHits);
  if (exploded) co_await Seconds(kExplosionSeconds);

  // A second pass, so that no gate rises before all the hits and any explosion have been shown.
  // Each revival adds its own second.
  for (const auto& gate : struck) {
    if (!gate || !gate->MustReraise()) continue;
    gate->Reraise();
    co_await Seconds(kRevivalSeconds);
  }
  if (struck.empty()) co_return;
  GateController::Instance()->AddStatus(hits);
  GateController::Instance()->RemoveStatus(hits);
}
