/*
 * Three static entry points each instantiate a read-out under the target and run a coroutine on
 * it, which shows the numbers first, then the words that the result calls for, and last calls
 * Leave to fade and destroy the whole. The awaits keep this order: a step pauses briefly and
 * returns while the tweens it started run on. Labels and overlays move by their carriers, and the
 * content inside is offset so that items of one kind do not cover each other. overlaysShown_
 * counts over the whole read-out, so one instance serves one sequence.
 */
#include "battle/presentation/damage_display.h"

#include <cstdlib>

#include "battle/presentation/animation_position_display.h"
#include "battle/presentation/effect_factory.h"
#include "battle/rules/passive_names.h"
#include "engine/assets/resources.h"
#include "engine/render/canvas.h"
#include "engine/text/numbers.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/config/vexa_settings.h"

namespace {

// Shorter than any of the rises below, so the next item starts while this one is still moving.
constexpr float kLabelSeconds = 0.3f;
constexpr float kBetweenNumbers = 0.4f;
// Counted from the call of Leave; the fade takes up the last part of it.
constexpr float kLingerSeconds = 1.5f;
constexpr float kFadeSeconds = 0.3f;

constexpr Vec3 kPunch{0.05f, 0.05f, 0};
constexpr float kPunchSeconds = 0.5f;
constexpr Vec3 kNumberRise{0, 1, 0};
constexpr float kNumberRiseSeconds = 2;
constexpr Vec3 kOverlayPlace{0, 2, 0};
constexpr float kOverlayRiseSeconds = 0.6f;
constexpr float kComboRiseSeconds = 1;
constexpr int kLeastCombo = 2;

// Carriers of one kind all come to rest at the same place, so each later one bears its content this much further aside:
// the numbers of a hit one under another, clear of each other, so that two are never read as one.
constexpr Vec3 kNextNumber{0.15f, -0.66f, 0};
// Overlays stack upwards in the order in which they are shown.
constexpr Vec3 kNextOverlay{0, 0.5f, 0};

// Requires the label to have a parent, which is what gets activated and moved in its place.
SceneObject& CarrierOf(const Ref<Text>& label) { return *label->Object().Parent(); }

// Shifts the content and not the carrier, because the carrier's tween ends at a fixed place and
// would undo the shift. Two steps of kNextNumber move the content by (0.30, -1.32, 0).
void MoveContentAside(SceneObject& carrier, Vec3 step, std::size_t steps) {
  SceneObject& content = carrier.Child(0);
  content.SetLocalPosition(content.LocalPosition() + step * static_cast<float>(steps));
}

const DamageDisplayColor& Colors() { return VexaSettings::Instance()->damageDisplayColor; }

// A gain ignores the critical flag. Zero would count as a loss, so callers leave before asking for
// it.
Color HpColor(int change, bool isCritical) {
  if (change > 0) return Colors().hpRecovery;
  return isCritical ? Colors().criticalHpAttack : Colors().normalHpAttack;
}

// Splits the amount by the shares 1.5, 1.3 and 1.2 out of 4. A total of -100 gives 37, 32 and 30:
// each part is cut to a whole number, so together they can fall short of the total.
std::vector<int> ArrowStormNumbers(int total) {
  constexpr auto kShares = DamageDisplay::GetArrowStormDamageMultipliers();
  constexpr float kSum = kShares[0] + kShares[1] + kShares[2];
  std::vector<int> numbers;
  numbers.reserve(kShares.size());
  for (const float share : kShares)
    numbers.push_back(TruncateToInt(share / kSum * static_cast<float>(std::abs(total))));
  return numbers;
}

// Of a hit on a participant or on a castle.
template <class Hit>
std::vector<int> BlowNumbers(const Hit& hit, int total) {
  // The sign is dropped here, since the colour already tells loss from gain.
  std::vector<int> numbers{std::abs(total)};
  if (hit.isShadow) {
    // Two equal halves in whole numbers: 25 shows as 12 and 12. A shadow hit takes precedence over
    // double damage.
    numbers.assign(2, std::abs(total) / 2);
  } else if (hit.isDoubleDamage) {
    numbers = {hit.firstChangedHp, hit.secondChangedHp};
  }
  // These parts follow as numbers of their own; the callers have already taken them out of
  // `total`.
  if (hit.dualWieldDamage > 0) numbers.push_back(hit.dualWieldDamage);
  if (hit.additionalDamage > 0) numbers.push_back(hit.additionalDamage);
  return numbers;
}

}  // namespace

// A read-out on a hidden target shows nothing, since its sequence does not start.
void DamageDisplay::ShowDamageDisplay(const Ref<SceneObject>& parentTransform,
                                      const NetworkData::AttackablePlayers& attackablePlayer, int arrowStormActionOrder,
                                      const Ref<AnimationPositionDisplay>& guardDisplayPoint) {
  const auto display = Resources::Instantiate<DamageDisplay>(kTemplate, parentTransform);
  // The sequence runs on the new read-out itself, not on the caller.
  display->Run(display->IEPlayDamageEffect(attackablePlayer, arrowStormActionOrder > 0, guardDisplayPoint));
}

void DamageDisplay::ShowCastleDamageDisplay(const Ref<SceneObject>& parentTransform,
                                            const NetworkData::AttackableGates& attackableGate,
                                            int arrowStormActionOrder) {
  const auto display = Resources::Instantiate<DamageDisplay>(kTemplate, parentTransform);
  display->Run(display->IEPlayCastleDamageEffect(attackableGate, arrowStormActionOrder > 0));
}

void DamageDisplay::ShowMoveDamageDisplay(const Records<NetworkData::Passive>& passives,
                                          const Ref<SceneObject>& parentTransform, int changedHp, int changedEp,
                                          bool isForesight, bool isLucky) {
  // The survive word needs both an actual loss and the passive; a gain or no change does not show
  // it.
  const bool survived = changedHp < 0 && HasPassive(passives, NetworkData::PassiveType::survive);
  const auto display = Resources::Instantiate<DamageDisplay>(kTemplate, parentTransform);
  display->Run(display->IEPlayMoveDamageEffect(changedHp, changedEp, survived, isForesight, isLucky));
}

// --- What is shown, and in which order

Sequence DamageDisplay::IEPlayDamageEffect(NetworkData::AttackablePlayers hit, bool isArrowStorm,
                                           Ref<AnimationPositionDisplay> guardDisplayPoint) {
  // `hit` is a copy because the coroutine outlives the call that started it; a reference could
  // dangle after the first await.
  const auto target = Object().Parent();
  co_await ShowDamage(hit, isArrowStorm);
  if (hit.isCritical) co_await ShowCritical();
  if (hit.isCut) co_await ShowGuard(guardDisplayPoint);
  // Having survived is shown only together with an HP loss.
  if (hit.SurvivedAttack() && hit.changedHp < 0) co_await ShowSurvive(target);
  if (hit.isForesight) co_await ShowMiss(target);
  if (hit.isRevenge) co_await ShowRevenge(target);
  if (hit.isSteal) co_await ShowSteal(target);
  if (hit.isLateBenefit) co_await ShowLateBenefit(target);
  if (hit.isLucky) co_await ShowLucky(target);
  if (hit.combo >= kLeastCombo) co_await ShowCombo(hit.combo);
  Leave();
}

// The same scheme as for a participant, but the combo comes before the miss, and the miss has no
// flash on the target.
Sequence DamageDisplay::IEPlayCastleDamageEffect(NetworkData::AttackableGates hit, bool isArrowStorm) {
  co_await ShowCastleDamage(hit, isArrowStorm);
  if (hit.isCritical) co_await ShowCritical();
  if (hit.combo >= kLeastCombo) co_await ShowCombo(hit.combo);
  if (hit.isForesight) co_await ShowCastleMiss();
  if (hit.isLateBenefitGuardian) co_await ShowLateBenefit(Object().Parent());
  Leave();
}

Sequence DamageDisplay::IEPlayMoveDamageEffect(int changedHp, int changedEp, bool survived, bool isForesight,
                                               bool isLucky) {
  const auto target = Object().Parent();
  co_await ShowMoveDamage(changedHp, changedEp);
  if (survived) co_await ShowSurvive(target);
  if (isForesight) co_await ShowMiss(target);
  if (isLucky) co_await ShowLucky(target);
  Leave();
}

// Must come last in a sequence, since the removal is already scheduled when it returns.
void DamageDisplay::Leave() {
  const auto fade = [group = Object().GetOrAdd<CanvasGroup>()](float alpha) { group->alpha = alpha; };
  // The fade waits 1.2 s and takes 0.3 s, so it ends as the object is destroyed at 1.5 s. It acts
  // on a group at the root, which covers the labels and overlays together.
  Tween::Value(this, 1, 0, fade, {.time = kFadeSeconds, .delay = kLingerSeconds - kFadeSeconds, .ease = Ease::Linear});
  Object().Destroy(kLingerSeconds);
}

// --- Numbers

Sequence DamageDisplay::ShowDamage(NetworkData::AttackablePlayers hit, bool isArrowStorm) {
  // EP comes first, and its pause delays the HP number; without an EP change there is no pause.
  co_await ShowEp(hit.changedEp, hit.isCritical);
  // A loss is negative and the extra parts are positive, so adding them takes them out of the main
  // number: -150 with 30 dual wield and 20 additional leaves -100, shown as 100, 30 and 20. A
  // positive changedPlusHp is subtracted: -60 with 40 gives -100.
  const int total = hit.changedHp + hit.additionalDamage + hit.dualWieldDamage - std::max(hit.changedPlusHp, 0);
  // No HP number appears at all then, the extra parts included.
  if (total == 0) co_return;
  // A lucky hit shows its plain numbers even within an arrow storm.
  const bool inShares = isArrowStorm && !hit.isLucky;
  auto numbers = inShares ? ArrowStormNumbers(total) : BlowNumbers(hit, total);
  // Added after the split, so it stands as a fourth number and does not change the three shares.
  if (inShares && hit.vulcanAddDamage > 0) numbers.push_back(hit.vulcanAddDamage);
  // With an EP change the HP number keeps its normal colour, and an EP loss bears the critical
  // one.
  co_await ShowHp(numbers, HpColor(total, hit.isCritical && hit.changedEp == 0));
}

Sequence DamageDisplay::ShowCastleDamage(NetworkData::AttackableGates hit, bool isArrowStorm) {
  // The same sum as for a participant, without changedPlusHp: a castle's read-out has no EP and no
  // such recovery.
  const int total = hit.changedHp + hit.additionalDamage + hit.dualWieldDamage;
  if (total == 0) co_return;
  co_await ShowHp(isArrowStorm ? ArrowStormNumbers(total) : BlowNumbers(hit, total), HpColor(total, hit.isCritical));
}

Sequence DamageDisplay::ShowMoveDamage(int changedHp, int changedEp) {
  co_await ShowEp(changedEp, false);
  if (changedHp != 0) co_await ShowHp({std::abs(changedHp)}, HpColor(changedHp, false));
}

// Zero returns before the pause, so the next step follows at once.
Sequence DamageDisplay::ShowEp(int changedEp, bool isCritical) {
  if (changedEp == 0) co_return;
  const Color loss = isCritical ? Colors().criticalEpAttack : Colors().normalEpAttack;
  ShowDamageValueAnimation(epDmgValueText, std::abs(changedEp), changedEp > 0 ? Colors().epRecovery : loss);
  co_await Seconds(kLabelSeconds);
}

// Needs at least one number, since the first goes to the ready-made label. Three numbers appear at
// 0, 0.4 and 0.8 s, and the sequence returns at about 1.1 s. The vector is a copy so that it lasts
// across the awaits.
Sequence DamageDisplay::ShowHp(std::vector<int> numbers, Color color) {
  ShowDamageValueAnimation(hpDmgValueText, numbers.front(), color);
  for (std::size_t place = 1; place < numbers.size(); ++place) {
    co_await Seconds(kBetweenNumbers);
    // Each further number gets a copy with a carrier of its own, so its rise does not disturb
    // those already moving.
    const auto label = extraValueText.Instantiate(Object());
    // Done before the carrier is shown, so the number does not jump while visible.
    MoveContentAside(CarrierOf(label), kNextNumber, place);
    ShowDamageValueAnimation(label, numbers[place], color);
  }
  co_await Seconds(kLabelSeconds);
}

// Returns at once: the punch and the rise run side by side, and the caller does the waiting.
void DamageDisplay::ShowDamageValueAnimation(const Ref<Text>& label, int number, Color color) {
  label->SetText(std::to_string(number));
  label->color = color;
  SceneObject& carrier = CarrierOf(label);
  carrier.SetActive(true);
  Tween::PunchScale(carrier, kPunch, {.time = kPunchSeconds});
  Tween::MoveLocalTo(carrier, kNumberRise, {.time = kNumberRiseSeconds});
}

// --- Overlays

Sequence DamageDisplay::ShowOverlay(Ref<SceneObject> overlay, float riseSeconds) {
  // The count is raised after use: the first overlay stays in place, the second sits 0.5 higher,
  // the third 1.0. Words that are skipped therefore leave no gap.
  MoveContentAside(*overlay, kNextOverlay, overlaysShown_++);
  overlay->SetActive(true);
  Tween::PunchScale(overlay, kPunch, {.time = kPunchSeconds});
  Tween::MoveLocalTo(overlay, kOverlayPlace, {.time = riseSeconds});
  co_await Seconds(kLabelSeconds);
}

Sequence DamageDisplay::ShowWord(Ref<SceneObject> overlay) { return ShowOverlay(overlay, kOverlayRiseSeconds); }

// A word with a flash on the target.
Sequence DamageDisplay::ShowFeat(Ref<SceneObject> overlay, Ref<SceneObject> target) {
  // The last argument, false, makes the factory add its small offset to the target's position.
  EffectFactory::Instance()->PlaySmallEffectOnPlayer(target, target->Position(), "hunbari", "", false);
  co_await ShowWord(overlay);
}

Sequence DamageDisplay::ShowCritical() { return ShowWord(criticalSprite); }
Sequence DamageDisplay::ShowCastleMiss() { return ShowWord(missSprite); }
Sequence DamageDisplay::ShowSurvive(Ref<SceneObject> target) { return ShowFeat(surviveSprite, std::move(target)); }
Sequence DamageDisplay::ShowMiss(Ref<SceneObject> target) { return ShowFeat(missSprite, std::move(target)); }
Sequence DamageDisplay::ShowRevenge(Ref<SceneObject> target) { return ShowFeat(revengeSprite, std::move(target)); }
Sequence DamageDisplay::ShowSteal(Ref<SceneObject> target) { return ShowFeat(stealSprite, std::move(target)); }
Sequence DamageDisplay::ShowLateBenefit(Ref<SceneObject> target) {
  return ShowFeat(latebenefitSprite, std::move(target));
}
Sequence DamageDisplay::ShowLucky(Ref<SceneObject> target) { return ShowFeat(luckySprite, std::move(target)); }

Sequence DamageDisplay::ShowGuard(Ref<AnimationPositionDisplay> guardDisplayPoint) {
  // The anchor matters only for the effect; the word below is shown either way.
  if (guardDisplayPoint) {
    const auto anchor = guardDisplayPoint->PointTransform(AnimationDisplayPoint::Down);
    EffectFactory::Instance()->PlaySmallEffectOnPlayer(anchor, anchor->Position(), "damagecut", "", false);
  }
  co_await ShowWord(guardSprite);
}

Sequence DamageDisplay::ShowCombo(int combo) {
  comboCounterText->SetText(fmt::format("{}COMBO!", combo));
  // Goes to ShowOverlay directly because the combo rises more slowly than the words, but it takes
  // its place in the same stack.
  co_await ShowOverlay(CarrierOf(comboCounterText), kComboRiseSeconds);
}
