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

// Scales its object so that one unit of it is always `sizeOnScreen` pixels tall.
class LockToScreenSize : public Component {
 public:
  float sizeOnScreen = 0;

 private:
  void OnUpdate() override;
};
