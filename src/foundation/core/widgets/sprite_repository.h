#pragma once

#include <string_view>

#include "engine/assets/sprite.h"

namespace SpriteRepository {

// "Ui/icons_3" is the fourth sprite of the built-in folder "Ui/icons". Throws when there is no such sprite.
engine::Sprite GetSpriteFromSheet(std::string_view name);

}  // namespace SpriteRepository
