#pragma once

#include "engine/prelude.h"

namespace Barlo {

// Lets its object survive scene loads.
class DontDestroySetter : public Component {
  void OnWake() override {
    Object().KeepAcrossScenes();
    DestroyComponent();
  }
};

}  // namespace Barlo
