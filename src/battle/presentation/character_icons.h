#pragma once

#include <map>

#include "engine/assets/sprite.h"
#include "foundation/core/singleton_component.h"

// The participants' icons by id.
class CharacterIcons : public Norvet::Common::SingletonComponent<CharacterIcons> {
 public:
  Sprite defaultSprite;
  std::map<int, Sprite> playerSprites;

  // An unknown id gets the default, and keeps it.
  Sprite GetPlayerSprite(int id) { return playerSprites.try_emplace(id, defaultSprite).first->second; }
};
