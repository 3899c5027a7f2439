#pragma once

#include "engine/scene/component.h"

namespace engine {

// Says that what moves on the screen is only decoration, nothing that a player follows: while one is live and nobody
// touches the game, the program may show fewer of its frames. The game still plays every frame.
class DecorativeMotion : public Component {
 public:
  // Whether one is live.
  static bool IsShown();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
