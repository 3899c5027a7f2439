#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "platform/draw_list.h"
#include "platform/services.h"

namespace engine {

// One run of the engine. There is one at a time; the free functions of the engine all speak to it.
class Runtime {
 public:
  Runtime(const platform::Services& services, std::uint32_t randomSeed);
  // Tells the components that the game quits, destroys every object and resets every RunState.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Plays one frame, `realSeconds` after the last, up to and including layout.
  void Frame(float realSeconds);

  // What is to be seen now. Drawing changes nothing in the game, so a caller that shows no frames may skip it.
  const platform::DrawList& Draw();

  // Whether the game, or the user by closing the window, has asked to end the run.
  bool WantsToQuit() const;

 private:
  platform::Services services_;
  platform::DrawList drawList_;
};

// The device, for the run's length.
const platform::Services& Platform();
platform::Preferences& Prefs();

// In screen pixels.
Vec2 ScreenSize();

// Ends the run after this frame.
void Quit();

}  // namespace engine
