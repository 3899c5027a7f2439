/*
 * Shows the user's choices as arrows and turns a flick into a push of the matching status menu
 * button. Showing the arrows picks their pictures, fades them in and registers with
 * FlickEventManager; hiding them undoes the registration. In between, a held pointer enlarges the
 * arrow it points at, and a flick goes to the menu or, in the tutorial, is only recorded.
 * `observer` tells whether it is registered, and so keeps a repeated show or hide from doing that
 * work twice.
 */
#include "battle/presentation/flick_arrow.h"

#include "battle/presentation/menu_manager.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/passive_names.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "foundation/core/game_utility.h"
#include "foundation/core/widgets/my_tween.h"
#include "sound/vexa_sound.h"

using enum FlickEventManager::FlickEvent;

namespace {

constexpr float kRestingAlpha = 0.5f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kHighlightSeconds = 0.3f;
constexpr float kBeforeFading = 0.2f;
constexpr float kFadeSeconds = 1;
constexpr float kHideSeconds = 0.5f;
constexpr Vec3 kPunch{1.1f, 1.1f, 0};
constexpr float kPunchSeconds = 0.5f;

Ref<PlayerModel> User() { return Player::Instance() ? Player::Instance()->UserPlayer : nullptr; }

bool Heals(int job) { return job == JobLib::Priestess || job == JobLib::Oracle || job == JobLib::Kitoshi; }

// Ketsujin has it at any time, Oboro only from a set emotion upwards, and DragonAir only while
// `canUseSuperDeadly` is set.
bool HasSpecialDeadly(const PlayerModel& user) {
  const int job = user.MyJobMaster->id;
  return (job == JobLib::Oboro && user.emotion >= PlayerModel::NEED_OBORO_ATTACK_EMOTION) || job == JobLib::Ketsujin ||
         (job == JobLib::DragonAir && user.canUseSuperDeadly);
}

FlickDirection AsFlickDirection(FlickArrow::Direction d) {
  switch (d) {
    case UP: return FlickDirection::Up;
    case DOWN: return FlickDirection::Down;
    case RIGHT: return FlickDirection::Right;
    case LEFT: return FlickDirection::Left;
    case BUDDY: break;
  }
  return FlickDirection::None;
}

void PushButtonFor(FlickArrow::Direction d) {
  const Ref<StatusMenuPresenter> menu = MenuManager::Instance()->StatusMenu;
  if (!menu) return;
  switch (d) {
    // Up has two meanings: the left skill for a user who wields two weapons, the special deadly
    // attack for the rest.
    case UP: return User()->IsDualWield ? menu->OnPushLeftSkillButton() : menu->OnPushSpecialDeadlyAttackButton();
    case DOWN: return menu->OnPushRightSkillButton();
    case RIGHT: return menu->OnPushDeadlyButton();
    case LEFT: return menu->OnPushAttackButton();
    case BUDDY: return menu->OnPushBuddyBlastButton();
  }
}

}  // namespace

void FlickArrow::OnWake() {
  instance = this;
  Object().Get<CanvasGroup>()->alpha = 0;
}

void FlickArrow::ProcessPassiveSkillsEffect(const Records<NetworkData::SyncPlayer>& syncPlayers, int playerId) {
  // Worked out afresh for each call, so a passive that is gone from the records no longer disables
  // the skills.
  passiveSkillDisabled = false;
  for (const auto& record : syncPlayers.OrEmpty()) {
    if (!record || record->id != playerId) continue;
    if (HasPassive(record->passives, NetworkData::PassiveType::skillUnavailable)) passiveSkillDisabled = true;
  }
}

void FlickArrow::ShowFlickArrow() {
  ReSetItemScale();
  if (const auto user = User()) ShowChoicesOf(*user);
  Appear();
}

void FlickArrow::ShowFlickArrowTutorial() {
  Log::Info("show flick");
  // Only a Priestess has a picture changed here; for other jobs the arrows stay as they are.
  if (const auto user = User(); user && user->MyJobMaster->id == JobLib::Priestess) SetArrow(LEFT, healArrow, true);
  Appear();
}

void FlickArrow::Appear() {
  Object().SetActive(true);
  Object().Get<CanvasGroup>()->alpha = 0;
  MyTween::FadeAlpha(Object(), kRestingAlpha, kAppearSeconds);
  // Registers only on the first call since the last hide. A second entry in the list would make
  // each flick count twice.
  if (!std::exchange(observer, true)) FlickEventManager::Instance()->AddObserver(this);
}

void FlickArrow::ShowChoicesOf(const PlayerModel& user) {
  if (HasSpecialDeadly(user)) {
    ArrowObjectFor(UP)->SetActive(true);
  } else if (user.CanUseLeftSkill()) {
    SetArrow(UP, passiveSkillDisabled ? cantUseLeftSkillArrow : canUseLeftSkillArrow, true);
  } else {
    ArrowObjectFor(UP)->SetActive(false);
    SetArrow(LEFT, Heals(user.MyJobMaster->id) ? healArrow : attackArrow, true);
  }
  // A disabled skill changes only the picture. Whether the arrow is seen depends on
  // CanUseRightSkill alone.
  SetArrow(DOWN, passiveSkillDisabled ? cantUseRightSkillArrow : useSkillArrow, user.CanUseRightSkill());
  // The flag and the method are separate conditions, and both must hold.
  SetArrow(RIGHT, canUseDeadlyArrow, user.CanUseDeadly && user.canUseDeadly());
}

void FlickArrow::SetArrow(Direction d, const Sprite& sprite, bool shown) {
  ArrowObjectFor(d)->Get<Image>()->sprite = sprite;
  ArrowObjectFor(d)->SetActive(shown);
}

void FlickArrow::HideFlickArrow() {
  // When it is not registered there is nothing to hide, so a second call does not start the fade
  // again.
  if (!std::exchange(observer, false)) return;
  FlickEventManager::Instance()->RemoveObserver(this);
  if (!Object().IsActiveInScene()) return;
  MyTween::FadeAlpha(Object(), 0, kHideSeconds);
  // Drops a fade that FadeSoon may still have waiting, before the switch-off is queued.
  StopAllSequences();
  // Waits as long as the fade takes, since switching the object off at once would cut it short.
  Run(GameUtility::DelayActionSec([this] { Object().SetActive(false); }, kHideSeconds));
}

Ref<SceneObject> FlickArrow::ArrowObjectFor(Direction d) const {
  // The enum's order is the array's order: UP 0, DOWN 1, RIGHT 2, LEFT 3. BUDDY would be 4, past
  // the end, and `at` would throw.
  return d == BUDDY ? nullptr : ArrowObject.at(static_cast<std::size_t>(d));
}

void FlickArrow::ReSetItemScale() {
  for (const auto& arrow : ArrowObject) {
    if (arrow) arrow->SetLocalScale(defaltScale);
  }
}

void FlickArrow::SetItemScale(Direction d) {
  // The others go back to their usual size first, so that only one arrow is large at a time.
  ReSetItemScale();
  if (const auto arrow = ArrowObjectFor(d)) arrow->SetLocalScale(selectedScale);
  MyTween::FadeAlpha(Object(), 1, kHighlightSeconds);
}

void FlickArrow::SwipeEvent(Direction d) {
  Object().SetActive(true);
  SetItemScale(d);
}

// The action is chosen even when its arrow is hidden: the server judges.
void FlickArrow::FlickEvent(Direction d) {
  // A hidden arrow is neither enlarged nor punched, though the sound and the choice below still
  // follow.
  if (const auto arrow = ArrowObjectFor(d); arrow && arrow->IsActiveSelf()) {
    SwipeEvent(d);
    Tween::PunchScale(arrow, kPunch, {.time = kPunchSeconds});
  }
  VEXASound::Play(SENames::se_23_select);

  if (tutorial) {
    // Only the awaited direction fades the arrows, but any flick is recorded, and BUDDY is
    // recorded as None. No button is pushed in the tutorial.
    if (d == expectedEvent) FadeSoon();
    flickDirection = AsFlickDirection(d);
    return;
  }
  if (d != BUDDY) FadeSoon();
  PushButtonFor(d);
}

void FlickArrow::FadeSoon() {
  // A new flick replaces the wait of the one before it, so the delay counts from the last flick.
  StopAllSequences();
  Run(GameUtility::DelayActionSec([this] { MyTween::FadeAlpha(Object(), 0, kFadeSeconds); }, kBeforeFading));
}
