#pragma once

#include <string>

#include "engine/prelude.h"

// Keeps its object facing the way a camera looks. Set the camera or its tag before it starts.
class Billboard : public Component {
 public:
  static constexpr const char* kMainCamera = "MainCamera";

  Ref<Camera> targetCamera;
  std::string targetTag;

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  Ref<Camera> FindCamera() const;
};

// Scales its object so that one unit of it is always `sizeOnScreen` pixels tall on the main camera. It follows the
// camera after this frame's moves, so it also holds while the camera glides.
class LockToScreenSize : public Component {
 public:
  float sizeOnScreen = 0;

 private:
  void OnLateUpdate() override;
};
