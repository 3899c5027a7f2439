#include "foundation/core/widgets/sprite_repository.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/prelude.h"
#include "engine/text/numbers.h"

Sprite SpriteRepository::GetSpriteFromSheet(std::string_view name) {
  static RunState<std::map<std::string, std::vector<Sprite>>> sheets;

  const auto split = name.rfind('_');
  const auto [entry, isNew] = sheets->try_emplace(std::string(name.substr(0, split)));
  auto& [path, sheet] = *entry;
  if (isNew) sheet = Resources::FindSprites(path);

  const auto index = split == name.npos ? std::nullopt : TryParseInt(name.substr(split + 1));
  if (!index || *index < 0 || *index >= std::ssize(sheet))
    throw Failure(fmt::format("No sheet has the sprite {}", name));
  return sheet[*index];
}
