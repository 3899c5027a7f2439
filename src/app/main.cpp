/*
 * Reads the command line, builds the desktop platform and the game on it, and runs the loop until
 * the game wants to quit.
 */
#include <iostream>

#include "app/application.h"
#include "app/frame_pace.h"
#include "app/options.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/window.h"

namespace {

void Play(const app::AppOptions& options) {
  // Each object here uses the ones before it; being locals, they are destroyed in reverse, the
  // game first.
  platform::Desktop desktop(platform::Desktop::Display::Real);
  platform::DesktopPlatform devices(desktop, app::LaunchOf(options));
  const platform::Services services = devices.Services();
  app::Application game(services, options);
  const app::Desk desk{.lastInput = [&] { return desktop.LastInput(); },
                       .handleEventsUntil = [&](auto deadline) { desktop.HandleEventsUntil(deadline); }};
  app::Play(game, services.window, desk, [] { return true; });
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = app::ParseOptions("vexa", "VEXA, a game of group battles.", {argv + 1, argv + argc});
    // No options means that the help was printed, which counts as success.
    if (options) Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "vexa: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
