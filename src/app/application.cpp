/*
 * Starts the game in its constructor: the runtime, the settings, the registrations and then the
 * title. Later frames go straight to the runtime.
 */
#include "app/application.h"

#include <random>

#include "app/composition.h"
#include "engine/scene/scenes.h"
#include "foundation/config/product_settings.h"
#include "foundation/core/scene_names.h"

namespace app {
namespace {

ProductSettings LoadSettings(const AppOptions& options) {
  return ProductSettings::Load({.file = options.settingsFile,
                                .buildType = options.buildType,
                                .server = options.server,
                                .gamePort = options.gamePort,
                                .chatPort = options.chatPort,
                                .bundleUrl = options.bundleUrl});
}

}  // namespace

// The runtime is made before the body runs. Without a seed in the options, the dice get a random
// one.
Application::Application(const platform::Services& services, const AppOptions& options)
    : runtime_(services, options.seed.value_or(std::random_device()())) {
  ProductSettings::Current() = LoadSettings(options);
  Compose();
  // The title is loaded by name, so Compose must have registered its builder before this.
  engine::Scenes().Load(scenes::kTitle);
}

}  // namespace app
