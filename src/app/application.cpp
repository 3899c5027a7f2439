#include "app/application.h"

#include <random>

#include "app/composition.h"
#include "engine/scene/scenes.h"

namespace app {
namespace {

constexpr std::string_view kFirstScene = "root";

}  // namespace

Application::Application(const platform::Services& services, const AppOptions& options)
    : runtime_(services, options.seed.value_or(std::random_device()())) {
  Compose();
  if (engine::Scenes().Has(kFirstScene)) engine::Scenes().Load(kFirstScene);
}

}  // namespace app
