/*
 * Runs the whole application for a test on a headless phone. The constructor prepares the options
 * and the bundle answers, Launch builds the application from them, and the base class's stepping
 * reaches it through PlayFrame. Game throws until Launch has built one, and Draw and PlayFrame
 * with it.
 */
#include "support/game_test.h"

#include <stdexcept>

#include "app/application.h"
#include "engine/scene/scenes.h"

namespace support {

GameTest::GameTest() {
  log.AllowError("Webview: Ready");  // Scene "Main" logs it at that level when all is well.
  options.seed = 1;
  options.server = "game.test";
  options.bundleUrl = "http://game.test/bundles/";
  phone.http.ServeFiles("/bundles/*", ContentFolder() / "bundles");
}

GameTest::~GameTest() = default;

void GameTest::Launch(std::string_view scene) {
  // The old game must be gone before the new one is built on the same phone; the assignment alone
  // would destroy it afterwards.
  game_.reset();
  game_ = std::make_unique<app::Application>(phone.Services(), options);
  scene.empty() ? Step() : LoadScene(scene);
}

void GameTest::LoadScene(std::string_view scene) {
  if (!engine::Scenes().Has(scene)) throw std::out_of_range(fmt::format("There is no scene \"{}\"", scene));
  engine::Scenes().Load(scene);
  Step(2);
}

void GameTest::StepUntilScene(std::string_view scene, double limitSeconds) {
  StepUntil([scene] { return engine::Scenes().ActiveName() == scene; }, limitSeconds);
}

app::Application& GameTest::Game() {
  if (!game_) throw std::logic_error("The game has not been launched");
  return *game_;
}

const platform::DrawList& GameTest::Draw() { return Game().Draw(); }

void GameTest::PlayFrame(float seconds) { Game().Frame(seconds); }

}  // namespace support
