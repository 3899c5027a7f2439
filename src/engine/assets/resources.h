#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/template.h"

namespace engine {

class AudioClip;

// What is built into the game, by a path such as "Theme/PopUp". A path is a key, never a file's; a leading "/" is
// ignored.
namespace Resources {

// No sprite, and a warning, when there is none of that name.
Sprite LoadSprite(std::string_view path);
// The rest say nothing when they find nothing.
Sprite FindSprite(std::string_view path);
// Those whose path begins with `folder` and "/", in the order of their names.
std::vector<Sprite> FindSprites(std::string_view folder);
std::shared_ptr<const AudioClip> FindClip(std::string_view path);
std::optional<std::string> FindText(std::string_view path);

void RegisterTemplate(std::string path, Template<> objectTemplate);
Template<> FindTemplate(std::string_view path);

// A copy of the template that never wakes, made once per run, to be read like a table.
Ref<SceneObject> FindPrototype(std::string_view path);

// Throws when there is no such template.
template <class T = SceneObject>
Ref<T> Instantiate(std::string_view path, const Ref<SceneObject>& parent = nullptr) {
  return Template<T>(FindTemplate(path)).Instantiate(parent);
}

// Forgets the pictures and clips that nothing else holds.
void UnloadUnused();

}  // namespace Resources
}  // namespace engine
