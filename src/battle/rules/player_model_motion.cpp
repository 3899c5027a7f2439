/*
 * Moves a participant's object about the stage: glides between cells, bumps, and the lunge of an
 * attack. Motion is handed to tweens and the methods return at once with its length, which the
 * caller must wait out itself. PlayerX and PlayerY follow ChangePosition, while RealPosition is
 * only read here, as the place to go back to; callers that mean a lasting move set it themselves.
 */
#include <algorithm>

#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/render/sprite_renderer.h"
#include "sound/vexa_sound.h"

namespace {

constexpr float kGhostAlpha = 0.5f;
constexpr float kCrouchHeight = -0.5f;
constexpr float kBumpSeconds = 1;
constexpr float kBackSwing = 0.5f;
constexpr PlayerModel::AnimationTimes kLunge{.intime = 0.3f, .outtime = 0.25f};

}  // namespace

Vec3 PlayerModel::StandingPlace(int x, int y, bool isEagle) const {
  return stageBuilder->GetAdjustedPositionForFloatable(x, y, MyJobMaster->isFloatable, isEagle, EAGLE_JUMP_BUFFER);
}

// False, and nothing moves, while the object is hidden.
bool PlayerModel::GlideTo(Vec3 target, float delay, float moveTime) {
  if (!Object().IsActiveInScene()) return false;
  // A new glide replaces any motion still under way; otherwise two tweens would pull the object to
  // different places.
  Tween::StopAll(Object());
  Tween::MoveTo(Object(), target, {.time = moveTime, .delay = delay, .ease = Ease::QuintInOut});
  return true;
}

// A ghost move is a preview: it leaves PlayerX and PlayerY alone, paints the avatar half
// transparent, and makes no sound or step. A real move records its cell even when the object is
// hidden and the glide is refused. The returned time leaves out the delay, and is 0 when nothing
// moves.
float PlayerModel::ChangePosition(int x, int y, float delay, bool isGhost, float moveTime, bool isEagle) {
  if (!isGhost) {
    PlayerX = x;
    PlayerY = y;
  }
  if (!GlideTo(StandingPlace(x, y, isEagle), delay, moveTime)) return 0;
  avatarImage->color = colors::kWhite.WithAlpha(isGhost ? kGhostAlpha : 1);
  if (isGhost) return moveTime;
  After(this, delay, [] { VEXASound::Play(SENames::se_24_move); });
  if (const auto panel = stageBuilder->GetPanel(x, y)) panel->ShowStepEffect(delay + moveTime, this);
  return moveTime;
}

// Glides to the cell but sinks to a height of -0.5, and records no cell, so PlayerX and PlayerY
// still name the old one.
float PlayerModel::JumpBeforeAction(int x, int y, float delay, bool /*isGhost*/, float moveTime, bool isEagle) {
  Vec3 target = StandingPlace(x, y, isEagle);
  target.y = kCrouchHeight;
  return GlideTo(target, delay, moveTime) ? moveTime : 0;
}

// Half a second out and half a second back to RealPosition, the second tween delayed by the length
// of the first. RealPosition must still hold the cell the move started from.
float PlayerModel::ShowBump(int x, int y, float delay) {
  constexpr float kEachWay = kBumpSeconds / 2;
  Tween::MoveTo(Object(), stageBuilder->GetPositionFor(x, y),
                {.time = kEachWay, .delay = delay, .ease = Ease::QuintOut});
  Tween::MoveTo(Object(), stageBuilder->GetPositionFor(RealPosition.x, RealPosition.y),
                {.time = kEachWay, .delay = delay + kEachWay, .ease = Ease::QuintOut});
  return kBumpSeconds;
}

// Undoes a ghost preview, both its place and its transparency. The dead are passed over, as
// painting them white would undo their fade.
void PlayerModel::ResetToRealPosition() {
  if (IsDead) return;
  Tween::StopAll(Object());
  Object().SetPosition(StandingPlace(RealPosition.x, RealPosition.y, IsEagle));
  avatarImage->color = colors::kWhite;
}

// The attacker's own id is left out, since a lunge needs somewhere else to go. With no target
// left, nothing moves and the times are empty.
PlayerModel::AnimationTimes PlayerModel::AttackAnim(const Records<NetworkData::AttackablePlayers>& attackablePlayers) {
  std::vector<Ref<SceneObject>> targets;
  for (const auto& hit : attackablePlayers.OrEmpty()) {
    if (!hit || hit->id == PlayerId) continue;
    if (const auto target = Player::Instance()->Find(hit->id)) targets.emplace_back(target->Object());
  }
  return AttackAnim(targets);
}

PlayerModel::AnimationTimes PlayerModel::AttackAnim(const Records<NetworkData::AttackableGates>& attackableGates) {
  std::vector<Ref<SceneObject>> targets;
  for (const auto& hit : attackableGates.OrEmpty()) {
    if (const auto panel = hit ? stageBuilder->PanelsById.Find(hit->id) : nullptr)
      targets.emplace_back(panel->Object());
  }
  return AttackAnim(targets);
}

PlayerModel::AnimationTimes PlayerModel::AttackAnimTutorial(int x, int y) {
  const auto panel = stageBuilder->GetPanelByCoordinates(x, y);
  return panel ? AttackAnim(std::vector<Ref<SceneObject>>{panel->Object()}) : AnimationTimes();
}

PlayerModel::AnimationTimes PlayerModel::AttackAnim(const std::vector<Ref<SceneObject>>& objs) {
  if (objs.empty()) return {};
  const Vec3 start = Object().Position();
  const auto nearest =
      std::ranges::min(objs, {}, [start](const auto& each) { return glm::distance(start, each->Position()); });
  // The lunge goes halfway to the nearest target. From x 0 to a target at x 4, it swings back to
  // -0.5, strikes to 2 and returns to 0.
  const Vec3 half = (nearest->Position() - start) / 2.0f;
  // A target on the very same spot gives a zero vector, which cannot be normalized, so the back
  // swing is dropped.
  const Vec3 back = glm::length(half) > 0 ? start - kBackSwing * glm::normalize(half) : start;
  half.x > 0 ? FaceRight() : FaceLeft();

  // The three tweens are queued by their delays: back until 0.15 s, forward until 0.3 s, home by
  // 0.55 s, when the facing is reset too.
  constexpr float kSwing = kLunge.intime / 2;
  Tween::MoveTo(Object(), back, {.time = kSwing, .ease = Ease::CubicOut});
  Tween::MoveTo(Object(), start + half, {.time = kSwing, .delay = kSwing, .ease = Ease::QuadIn});
  Tween::MoveTo(Object(), start, {.time = kLunge.outtime, .delay = kLunge.intime, .ease = Ease::QuadOut});
  After(this, kLunge.intime + kLunge.outtime, [this] { FaceDefault(); });
  return kLunge;
}
