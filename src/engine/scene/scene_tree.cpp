/*
 * Runs components through their lives and ends objects in two stages. Queued components start
 * first and join the phase lists, which RunPhase walks. Destruction retires components while their
 * object is still in the tree, then detaches the object and moves it to the graveyard, where its
 * memory stays until FreeDestroyed. Component code may change the tree at almost any step, so the
 * walks here use copies or weigh each entry again.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/scene/find.h"

namespace engine {
namespace {

RunState<SceneTree> currentTree;

std::vector<Ref<SceneObject>> RefsTo(const std::vector<std::unique_ptr<SceneObject>>& objects) {
  std::vector<Ref<SceneObject>> refs;
  refs.reserve(objects.size());
  for (const auto& object : objects) refs.emplace_back(*object);
  return refs;
}

}  // namespace

SceneTree& SceneTree::Current() { return *currentTree; }

// A start may bring further components to life; they start in the same step.
void SceneTree::StartComponents() {
  while (!starting_.empty()) {
    for (const auto& component : std::exchange(starting_, {})) {
      // A component that is not live leaves the queue unstarted and must be queued again; started_
      // keeps one that was queued twice from starting twice.
      if (!component || !component->live_ || component->started_) continue;
      component->started_ = true;
      // It joins every phase at first; RunPhase drops it from those it takes no part in.
      for (auto& list : running_) list.push_back(component);
      Contained([&] { component->OnStart(); });
    }
  }
}

void SceneTree::RunPhase(Component::Phase phase, void (Component::*hook)()) {
  auto& list = running_[phase];  // Grows only in StartComponents.
  for (const auto& entry : list) {
    // One that is not live is skipped but keeps its entry, so it goes on when it is live again.
    Component* component = entry.Get();
    if (component && component->live_) Contained([&] { (component->*hook)(); });
  }
  std::erase_if(list, [phase](const auto& component) { return !component || !component->takesPart_[phase]; });
}

std::vector<Ref<Component>> SceneTree::LiveComponents() const {
  auto components = FindComponents<Component>();
  std::erase_if(components, [](const auto& component) { return !component->live_; });
  return components;
}

void SceneTree::NotifyPause(bool paused) {
  for (const auto& component : LiveComponents()) {
    if (component) Contained([&] { component->OnApplicationPause(paused); });
  }
}

void SceneTree::NotifyQuit() {
  for (const auto& component : LiveComponents()) {
    if (component) Contained([&] { component->OnApplicationQuit(); });
  }
}

void SceneTree::Condemn(SceneObject& object, float afterSeconds) {
  condemned_.push_back({object, Time::Now() + afterSeconds});
}

// What is condemned by a component's last words goes in the same step.
void SceneTree::DestroyCondemned() {
  while (DestroyDue()) {
  }
}

bool SceneTree::DestroyDue() {
  std::vector<Ref<SceneObject>> objects;
  // Due entries are gathered before anything is destroyed, since last words may condemn more and
  // so change this list. Entries whose object is already gone are taken out too.
  std::erase_if(condemned_, [&objects](const Sentence& sentence) {
    if (sentence.object && !Time::HasReached(Time::Now(), sentence.due)) return false;
    objects.push_back(sentence.object);
    return true;
  });
  const auto components = std::exchange(condemnedComponents_, {});
  for (const auto& component : components) {
    if (component) Destroy(*component);
  }
  for (const auto& object : objects) {
    if (object) Destroy(*object);
  }
  return !objects.empty() || !components.empty();
}

void SceneTree::Destroy(Component& component) {
  // Retiring may run code that destroys this very component, hence the check after it and the
  // search for the slot only then.
  component.Retire();
  if (component.IsDestroyed()) return;
  auto& siblings = component.Object().components_;
  const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  component.MarkDestroyed();
  component.Object().RequestLayout();
  graveyard_.push_back(std::move(*slot));
  siblings.erase(slot);
}

void SceneTree::Destroy(SceneObject& object) {
  // The flag turns away a second call for the same object from within its components' last words.
  if (object.dying_ || object.IsDestroyed()) return;
  object.dying_ = true;
  for (const auto& component : object.GetAllInChildren<Component>(Search::IncludeHidden)) {
    if (component) component->Retire();
  }
  // Those last words may have destroyed a parent.
  if (!object.IsDestroyed()) Bury(object.Detach());
}

void SceneTree::Bury(std::unique_ptr<SceneObject> object) {
  object->Visit(
      [this](SceneObject& part) {
        part.activeInScene_ = false;
        part.MarkDestroyed();
        for (const auto& component : part.components_) {
          component->live_ = false;
          component->StopAllSequences();
          component->MarkDestroyed();
        }
        // The count falls at burial, not when the memory is freed.
        --objectCount;
      },
      Search::IncludeHidden);
  graveyard_.push_back(std::move(object));
}

void SceneTree::ClearScene() {
  const auto isLeaving = [](const auto& object) { return !object->keptAcrossScenes_ && !object->dying_; };
  // Last words may create new objects at the top, so this repeats until none is left to go. Dying
  // ones are passed over, because an outer Destroy is already ending them and a further call would
  // do nothing.
  while (std::ranges::any_of(top, isLeaving)) {
    for (const auto& object : RefsTo(top)) {
      if (object && isLeaving(object)) Destroy(*object);
    }
  }
}

void SceneTree::ClearAll() {
  // The first round spares the kept objects and then clears their mark, so the next round takes
  // them.
  while (!top.empty()) {
    ClearScene();
    for (const auto& object : top) object->keptAcrossScenes_ = false;
  }
}

// The list is emptied before its contents are freed, so a destructor may bury more; the loop then
// takes those as well.
void SceneTree::FreeDestroyed() {
  while (!graveyard_.empty()) std::exchange(graveyard_, {}).clear();
}

}  // namespace engine
