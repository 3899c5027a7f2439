#pragma once

#include <string>

#include "engine/prelude.h"

// A stage background from a downloaded bundle, put up the first time it is shown once the bundle is on the device.
class BundleBackdrop : public Component {
 public:
  static constexpr float kRetrySeconds = 0.5f;

  std::string bundleName;
  std::string templateName;

 private:
  void OnEnable() override;
  Sequence PutUp();

  Ref<SceneObject> backdrop_;
};
