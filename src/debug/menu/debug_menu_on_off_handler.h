#pragma once

#include "foundation/core/managed_update.h"

// Shows and hides the debug menu when three fingers have touched and the first of them lifts; on a desktop the debug
// menu key stands for that tap. Release builds have no menu.
class DebugMenuOnOffHandler : public ManagedUpdateBehavior {
 public:
  static constexpr int neededTouchCount = 3;

  bool isDebugMenuOn = false;
  Ref<SceneObject> debugMenuCanvasObject;

  void UpdateMe() override;
  void ToggleDebugMenu();

 private:
  void OnStart() override;
};
