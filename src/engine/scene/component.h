#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/sequence/sequence.h"

namespace engine {

class SceneObject;

// A behaviour on a scene object. An exception that leaves one of its hooks is logged, and the frame goes on.
class Component : public Tracked {
 public:
  // Not yet known in the constructor.
  SceneObject& Object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the scene.
  bool IsLive() const { return live_; }

  // Removes this component alone, at the frame's end.
  void DestroyComponent();

  // Plays the sequence's first step now and the rest over the next frames, until it ends, the object is hidden or the
  // component is destroyed. On a hidden object it does nothing.
  RunningSequence Run(Sequence sequence);
  // The same for a lambda that is a sequence, whose captures are kept for as long as it plays.
  template <std::invocable Lambda>
  RunningSequence Run(Lambda lambda) {
    auto kept = std::make_shared<Lambda>(std::move(lambda));
    return Run((*kept)(), kept);
  }
  void StopAllSequences();

 protected:
  // Once, when the object is first active in the scene, inside the call that makes it so; also when disabled.
  virtual void OnWake() {}
  // Whenever the component becomes live, and ceases to be.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, before the first update, and never inside the call that made the component.
  virtual void OnStart() {}
  // Only if it has woken. Handles on it, and on all that is destroyed with it, still work.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // From SceneObject::SendMessage and from the events of an animation.
  virtual void OnMessage(std::string_view /*name*/, std::string_view /*argument*/) {}

 private:
  friend class SceneObject;
  friend class SceneTree;
  friend class Workbench;

  enum Phase { kUpdate, kAnimate, kLateUpdate, kPhaseCount };

  // Every frame while live, in this order. A component that does not override one is not called for it again.
  virtual void OnUpdate() { takesPart_[kUpdate] = false; }
  virtual void OnAnimate() { takesPart_[kAnimate] = false; }
  virtual void OnLateUpdate() { takesPart_[kLateUpdate] = false; }

  RunningSequence Run(Sequence sequence, std::shared_ptr<void> kept);
  // Calls the hooks that bring the component in line with its object's state.
  void Settle();
  void Retire();

  SceneObject* object_ = nullptr;
  std::vector<RunningSequence> sequences_;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool started_ = false;
  bool retired_ = false;
  bool takesPart_[kPhaseCount] = {true, true, true};
};

}  // namespace engine
