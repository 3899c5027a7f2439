#pragma once

#include <string>

#include "engine/prelude.h"

// Small components that effects and backgrounds carry.

// Raises puffs of dust for as long as its object moves.
class DustEffect : public Component {
 public:
  Ref<SceneObject> playerModelTransform;

 private:
  void OnStart() override { lastPosition_ = Object().Position(); }
  void OnUpdate() override;
  void Puff() const;

  Vec3 lastPosition_{0};
  double nextPuff_ = 0;
};

// Plays an animation of its object's player for ever.
class SpriteAnimPlayer : public Component {
 public:
  std::string effectName;

 private:
  void OnStart() override;
};

// Moves its object into the stage's second backdrop.
class VexaSpriteAnimBacker : public Component {
 private:
  void OnWake() override;
};

// A background whose ground can be darkened.
class BackGround : public Component {
 public:
  Ref<SpriteRenderer> basePanel;

  void BasePanelColorChange(bool isDark) const;
};
