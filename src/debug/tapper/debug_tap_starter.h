#pragma once

#include "engine/prelude.h"

namespace Palvo {
class DefaultDebugTapper;

namespace DebugTool {

// Starts the tapper from the template, and ends it when the app is sent away or comes back.
class DebugTapStarter : public Component {
 public:
  static constexpr std::string_view kTemplate = "DebugTapper";

  static void StartDebugTap();
  static Ref<DefaultDebugTapper> Tapper() { return instance; }

 private:
  void OnApplicationPause(bool paused) override;

  static inline Ref<DefaultDebugTapper> instance;
};

}  // namespace DebugTool
}  // namespace Palvo

// The game's side of the tapper's template: while it runs, the debugger cannot be opened by a random tap; it goes
// when the app is sent away or comes back.
class DebugTapperController : public Component {
 public:
  static void StartDebugTap();

 private:
  void OnWake() override;
  void OnApplicationPause(bool paused) override;
};
