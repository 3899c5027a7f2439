#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

// Owns the objects of the scene, and calls their components through the frame. Not for use outside the engine.
class SceneTree {
 public:
  static SceneTree& Current();

  std::vector<std::unique_ptr<SceneObject>> top;
  int objectCount = 0;

  void QueueStart(Component& component) { starting_.emplace_back(component); }
  void StartComponents();
  void Update() { RunPhase(Component::kUpdate, &Component::OnUpdate); }
  void Animate() { RunPhase(Component::kAnimate, &Component::OnAnimate); }
  void LateUpdate() { RunPhase(Component::kLateUpdate, &Component::OnLateUpdate); }
  void NotifyPause(bool paused);
  void NotifyQuit();

  void Condemn(SceneObject& object, float afterSeconds);
  void Condemn(Component& component) { condemnedComponents_.emplace_back(component); }
  void DestroyCondemned();
  void Destroy(SceneObject& object);
  // All that is not kept across scenes; and all.
  void ClearScene();
  void ClearAll();

  // Ends an object that is in no tree. Its memory waits for FreeDestroyed, since a caller may still be inside it.
  void Bury(std::unique_ptr<SceneObject> object);
  void FreeDestroyed();

 private:
  struct Sentence {
    Ref<SceneObject> object;
    double due = 0;
  };

  void RunPhase(Component::Phase phase, void (Component::*hook)());
  void Destroy(Component& component);
  bool DestroyDue();
  std::vector<Ref<Component>> LiveComponents() const;

  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> running_[Component::kPhaseCount];
  std::vector<Sentence> condemned_;
  std::vector<Ref<Component>> condemnedComponents_;
  std::vector<std::unique_ptr<Tracked>> graveyard_;
};

}  // namespace engine
