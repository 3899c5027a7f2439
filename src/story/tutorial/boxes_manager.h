#pragma once

#include <boost/describe/enum.hpp>
#include <vector>

#include "engine/prelude.h"

// The highlight boxes of the tutorial; the number is the place in `BoxesManager::boxes`.
BOOST_DEFINE_FIXED_ENUM_CLASS(Boxes, int, None, ChatAllBox, ChatPublicBox, ChatPrivateBox, KurovaneReadyBox, SkillBox,
                              JobBox, CastleHPBox, UserStatusBox, ClockBox, KurovaneBox, ClosePopUpBox, DeadKurovaneBox,
                              AttackBox, UserReadyButton, WaitForKurovane)

// Frames the part of the screen that the narrator is talking about, one box at a time, and the job picture beside.
class BoxesManager : public Component {
 public:
  // The greeting's chat button shows its arrow while this is set. It lasts the run.
  static bool& mustShowGreetingArrow();

  std::vector<Ref<SceneObject>> boxes;  // One for each value of Boxes, None's may be empty.
  Ref<SceneObject> jobImage;

  void HideAllBoxes();
  // Hides the others.
  void ShowBox(Boxes box);
  void ShowJobImage();
  void HideJobImage();

 private:
  void OnStart() override;
};

// Lets a box bob: up for 20 frames, then down for 20.
class BoxAnimationController : public Component {
 public:
  static constexpr int kFramesPerBob = 20;
  static constexpr Vec2 kBob{0, 0.005f};  // Of the parent's height.

  void ArrowAnimation() { isSwiped = !isSwiped; }
  void CountToSkip();

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec2 min{0}, max{0};
  Vec2 difference{0};
  bool isSwiped = false;
  int count = 0;
};
