#pragma once

#include "app/options.h"
#include "support/engine_test.h"

namespace app {
class Application;
}

namespace support {

// The whole game on the headless platform. A test sets up the device, the options and the server's answers, and then
// launches it. The built bundles are served; every other request waits for the test.
class GameTest : public HeadlessTest {
 public:
  GameTest();
  ~GameTest() override;

  // Starts the game, or quits it and starts it again on the same device, and plays the first frame. With a `scene` it
  // opens there instead of at the title.
  void Launch(std::string_view scene = {});
  // Loads a scene and plays until its components have started.
  void LoadScene(std::string_view scene);
  void StepUntilScene(std::string_view scene, double limitSeconds = 30);

  // Throws before the launch.
  app::Application& Game();
  const platform::DrawList& Draw();

  app::AppOptions options;

 private:
  void PlayFrame(float seconds) override;

  std::unique_ptr<app::Application> game_;
};

}  // namespace support

using support::GameTest;
