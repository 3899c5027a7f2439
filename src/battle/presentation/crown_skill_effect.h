#pragma once

#include "engine/prelude.h"

// Makes the sprite on its object pulse red, with a band of light.
class CrownSkillEffect : public Component {
 public:
  float speed = 2;

 private:
  void OnStart() override;
};
