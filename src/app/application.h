#pragma once

#include "app/options.h"
#include "engine/runtime.h"

namespace app {

// The whole game on a given platform: it registers the scenes and templates and opens the title.
class Application {
 public:
  Application(const platform::Services& services, const AppOptions& options);

  // Plays one frame. It shows nothing: the caller presents `Draw()` when it wants to.
  void Frame(float realSeconds) { runtime_.Frame(realSeconds); }
  const platform::DrawList& Draw() { return runtime_.Draw(); }
  bool WantsToQuit() const { return runtime_.WantsToQuit(); }

 private:
  engine::Runtime runtime_;
};

}  // namespace app
