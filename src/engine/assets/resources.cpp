/*
 * Looks up built-in content by path in one pack that is opened on first use, and adds templates
 * registered from code and prototypes built from either kind. Paths pass through KeyOf before they
 * reach a map or the pack. Templates registered here are searched before those of the pack, and
 * FindPrototype keeps the copy it builds for later calls.
 */
#include "engine/assets/resources.h"

#include "engine/assets/pack.h"
#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/runtime.h"
#include "platform/device.h"
#include "platform/files.h"

namespace engine {
namespace {

RunState<std::shared_ptr<Pack>> builtinPack;
RunState<std::map<std::string, Template<>, std::less<>>> templates;
RunState<std::map<std::string, Ref<SceneObject>, std::less<>>> prototypes;

// On failure an empty pack is returned, so lookups find nothing and the game goes on. Builtin
// keeps that pack, so opening is not tried again on each lookup.
std::shared_ptr<Pack> OpenBuiltinPack() {
  const auto folder = Platform().device.BuiltinFolder();
  try {
    // The folder is captured by value because the pack calls the reader long after this function
    // has returned.
    return std::make_shared<Pack>([folder](const std::string& file) { return platform::ReadFile(folder / file); });
  } catch (const std::exception& error) {
    Log::Error("The built-in content in {} cannot be used: {}", folder.string(), error.what());
    return std::make_shared<Pack>();
  }
}

Pack& Builtin() {
  if (!*builtinPack) *builtinPack = OpenBuiltinPack();
  return **builtinPack;
}

// Drops one leading slash at most. The result is a view into the argument and must not outlive it.
std::string_view KeyOf(std::string_view path) { return path.starts_with('/') ? path.substr(1) : path; }

// Prototypes lie below a hidden object, where they never wake and no search finds them.
SceneObject& PrototypeShelf() {
  static Ref<SceneObject> shelf;
  if (!shelf) {
    shelf = SceneObject::Create("Prototypes");
    shelf->SetActive(false);
    shelf->KeepAcrossScenes();
  }
  return *shelf;
}

}  // namespace

Sprite Resources::LoadSprite(std::string_view path) {
  Sprite sprite = FindSprite(path);
  if (!sprite) Log::Warning("There is no built-in picture \"{}\"", path);
  return sprite;
}

Sprite Resources::FindSprite(std::string_view path) { return Builtin().FindSprite(KeyOf(path)); }

std::vector<Sprite> Resources::FindSprites(std::string_view folder) {
  // The closing slash keeps "Theme" from matching "Themes/Button".
  const std::string prefix = std::string(KeyOf(folder)) + (folder.ends_with('/') ? "" : "/");
  std::vector<Sprite> sprites;
  for (const auto& name : Builtin().ImageNames()) {
    if (name.starts_with(prefix)) sprites.push_back(Builtin().FindSprite(name));
  }
  return sprites;
}

std::shared_ptr<const AudioClip> Resources::FindClip(std::string_view path) { return Builtin().FindClip(KeyOf(path)); }

std::optional<std::string> Resources::FindText(std::string_view path) { return Builtin().FindText(KeyOf(path)); }

// Registering a path again replaces its template, but a prototype already made from the old one
// stays.
void Resources::RegisterTemplate(std::string path, Template<> objectTemplate) {
  (*templates)[std::string(KeyOf(path))] = std::move(objectTemplate);
}

Template<> Resources::FindTemplate(std::string_view path) {
  const auto found = templates->find(KeyOf(path));
  return found != templates->end() ? found->second : Builtin().FindTemplate(KeyOf(path));
}

Ref<SceneObject> Resources::FindPrototype(std::string_view path) {
  // Building may ask for other prototypes and add to the map; the reference holds, as a map does
  // not move its entries. An unknown path leaves an empty Ref, so a later call looks again.
  Ref<SceneObject>& prototype = (*prototypes)[std::string(KeyOf(path))];
  if (prototype) return prototype;
  if (const auto found = FindTemplate(path)) {
    Workbench bench;
    prototype = found.BuildOn(bench);
    // Handed over only once built, and to a parent that is already inactive, so the copy does not
    // wake.
    bench.Release(PrototypeShelf());
  }
  return prototype;
}

void Resources::UnloadUnused() { Builtin().UnloadUnused(); }

}  // namespace engine
