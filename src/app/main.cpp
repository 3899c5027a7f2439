#include <chrono>
#include <iostream>
#include <utility>

#include "app/application.h"
#include "app/options.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / 30);

void Play(const app::AppOptions& options) {
  platform::Desktop desktop(platform::Desktop::Display::Real);
  platform::DesktopPlatform devices(desktop, app::LaunchOf(options));
  const platform::Services services = devices.Services();
  app::Application game(services, options);

  Clock::time_point due = Clock::now();
  Clock::time_point last = due - kFrameTime;
  while (!game.WantsToQuit()) {
    const Clock::time_point now = Clock::now();
    game.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    services.window.Present(game.Draw());
    // A late frame is not made up for.
    due = std::max(due + kFrameTime, Clock::now());
    desktop.HandleEventsUntil(due);
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = app::ParseOptions("vexa", "VEXA, a game of group battles.", {argv + 1, argv + argc});
    if (options) Play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "vexa: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
