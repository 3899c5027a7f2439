#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// Collects sprites, and hangs them all at once on the slots of its object's skeleton.
class MultiSpriteAttacher : public Component {
 public:
  struct SetPair {
    std::string slotName;
    Sprite sprite;
  };

  void AddSetPair(std::string slot, Sprite sprite) { attach_pair.push_back({std::move(slot), std::move(sprite)}); }
  void SetAttach();

 private:
  std::vector<SetPair> attach_pair;
};
