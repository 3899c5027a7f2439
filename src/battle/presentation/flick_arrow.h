#pragma once

#include <array>

#include "battle/presentation/flick.h"
#include "engine/assets/sprite.h"
#include "foundation/records/turn_results.h"

class PlayerModel;

// The last flick, as the tutorial asks for it.
enum class FlickDirection { None, Up, Down, Left, Right };

// The four arrows of an action turn. They show what the user can do, and a flick chooses one of them.
class FlickArrow : public FlickEventManager::FlickEventObserver {
 public:
  using Direction = FlickEventManager::FlickEvent;

  static Ref<FlickArrow> Instance() { return instance; }

  bool passiveSkillDisabled = false;
  FlickDirection flickDirection = FlickDirection::None;
  Direction expectedEvent = Direction::LEFT;  // What the tutorial waits for.

  std::array<Ref<SceneObject>, 4> ArrowObject;  // By direction; each has an Image.
  Sprite attackArrow;
  Sprite healArrow;
  Sprite useSkillArrow;
  Sprite cantUseRightSkillArrow;
  Sprite cantUseLeftSkillArrow;
  Sprite canUseDeadlyArrow;
  Sprite canUseLeftSkillArrow;
  Vec3 defaltScale{1};
  Vec3 selectedScale{1};

  void ShowFlickArrow();
  void HideFlickArrow();
  bool TakesFlicks() const { return observer; }
  void ProcessPassiveSkillsEffect(const Records<NetworkData::SyncPlayer>& syncPlayers, int playerId);

  void FlickEvent(Direction d) override;
  void SwipeEvent(Direction d) override;

  void SetItemScale(Direction d);
  void ReSetItemScale();
  // Empty for the buddy, who has no arrow.
  Ref<SceneObject> ArrowObjectFor(Direction d) const;

  // From now on a flick only sets `flickDirection`.
  void SetTutorial() { tutorial = true; }
  void ShowFlickArrowTutorial();

 private:
  void OnWake() override;

  void Appear();
  void ShowChoicesOf(const PlayerModel& user);
  void SetArrow(Direction d, const Sprite& sprite, bool shown);
  void FadeSoon();

  static inline Ref<FlickArrow> instance;
  bool observer = false;
  bool tutorial = false;
};
