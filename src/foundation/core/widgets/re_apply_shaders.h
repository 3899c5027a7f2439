#pragma once

#include "engine/prelude.h"

// Marks an object made from a bundle until it starts. Bundles carry no shaders and are drawn like everything else, so
// nothing is left to bind again.
class ReApplyShaders : public Component {
 public:
  static Ref<ReApplyShaders> ApplyOn(const Ref<SceneObject>& object) { return object->GetOrAdd<ReApplyShaders>(); }

 private:
  void OnStart() override { DestroyComponent(); }
};
