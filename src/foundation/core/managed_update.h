#pragma once

#include <vector>

#include "foundation/core/singleton_component.h"

// A component that is ticked from one shared list, in the order of joining, even while it is hidden or disabled.
class ManagedUpdateBehavior : public Component {
 public:
  virtual void UpdateMe() = 0;

 protected:
  // Usually called at start. The component stays on the list until it is destroyed.
  void JoinUpdateList();
};

// Walks the update list once per frame, for the whole run.
class UpdateManager : public Norvet::Common::SingletonComponent<UpdateManager> {
 public:
  std::vector<Ref<ManagedUpdateBehavior>> UpdateList;

 private:
  void OnStart() override { RegisterForTheRun(); }
  void OnUpdate() override;
};
