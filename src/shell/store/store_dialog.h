#pragma once

#include "engine/prelude.h"

// The purchase screen of a store that has none of its own. It shows for as long as the store waits for a yes or a no.
class StoreDialog : public Component {
 public:
  Ref<SceneObject> dialog;
  Ref<Text> product;

  void Answer(bool buy);

 private:
  void OnUpdate() override;
  // Leaving the scene is a no.
  void OnDestroy() override;
};
