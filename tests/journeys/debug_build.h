#pragma once

#include <fmt/format.h>

#include <fstream>

#include "engine/scene/find.h"
#include "support/dev_server.h"
#include "support/folders.h"
#include "support/journey/driver.h"

// Makes the driver's next launch a debug build whose settings name the staff account that the dev server takes for
// its debug matches. It lives as long as the fixture that holds it, as does the settings file.
class StaffDebugBuild {
 public:
  static constexpr const char* kUser = "staffuser";
  static constexpr const char* kPassword = "Secret0123";

  explicit StaffDebugBuild(journey::Driver& driver) {
    driver.Server().Post("switches", {{"adminAccount", {{"user", kUser}, {"password", kPassword}}}});
    const auto file = settings_.Path() / "settings.json";
    std::ofstream(file) << fmt::format(R"({{"debug": {{"adminUser": "{}", "adminPassword": "{}"}}}})", kUser,
                                       kPassword);
    driver.options.settingsFile = file;
    driver.options.buildType = "debug";
  }

 private:
  support::TemporaryFolder settings_;
};

// Launches and waits at the title until its fade is over.
inline void OpenTitle(journey::Driver& driver) {
  driver.Launch();
  driver.WaitFor("タップして開始");
  driver.WaitUntil([] { return !engine::FindObject("_FadeManager"); }, "the end of the fade");
}

// On the title, once the menu has asked the build's own server.
inline void OpenDebugMenu(journey::Driver& driver) {
  driver.Press(platform::Key::DebugMenu);
  driver.WaitFor("開発サーバーに接続可能になった");
}
