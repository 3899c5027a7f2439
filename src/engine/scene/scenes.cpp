/*
 * Keeps scene builders by name and changes scenes in two steps: Load only notes a known name, and
 * LoadRequested clears the old scene, builds the new one on a Workbench and releases it.
 */
#include "engine/scene/scenes.h"

#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

RunState<SceneManager> manager;

}  // namespace

SceneManager& Scenes() { return *manager; }

void SceneManager::Register(std::string name, Builder build) { builders_[std::move(name)] = std::move(build); }

std::vector<std::string> SceneManager::Names() const {
  std::vector<std::string> names;
  names.reserve(builders_.size());
  for (const auto& entry : builders_) names.push_back(entry.first);
  return names;
}

void SceneManager::Load(std::string_view name) {
  if (!Has(name)) {
    Log::Error("There is no scene named \"{}\"", name);
    return;
  }
  requested_ = name;
}

bool SceneManager::LoadRequested() {
  if (!requested_) return false;
  // Taken out before the work begins, so a Load made while clearing or building waits for the next
  // call.
  const std::string name = *std::exchange(requested_, std::nullopt);
  SceneTree::Current().ClearScene();
  activeName_ = name;
  // If the builder throws, Release is skipped and the bench buries what was built.
  Contained([&] {
    Workbench bench;
    builders_.at(name)(bench.Top());
    bench.Release(nullptr);
  });
  return true;
}

}  // namespace engine
