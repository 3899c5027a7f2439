#pragma once

#include "engine/prelude.h"

namespace Palvo {
class DebugTapper;
}

// The newest lines of the tapper's log, for the tester to watch while it plays.
class TapLogView : public Component {
 public:
  static constexpr int kLines = 8;
  static constexpr float kInterval = 0.25f;

  Ref<Palvo::DebugTapper> tapper;
  Ref<Text> text;

 private:
  void OnStart() override;
  void Show();
};
