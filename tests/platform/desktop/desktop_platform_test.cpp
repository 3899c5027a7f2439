/*
 * Starts the desktop platform in folders that cannot and can hold its data, and asks the device
 * about servers on this computer. A platform lives only as long as one call of `startIn`, so what
 * it leaves in the folder can be looked at afterwards.
 */
#include "platform/desktop/desktop_platform.h"

#include <gmock/gmock.h>

#include "platform/desktop/desktop.h"
#include "platform/desktop/desktop_device.h"
#include "platform/files.h"
#include "support/folders.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(DesktopPlatform, RefusesADataFolderThatTakesNoFileAndLeavesAGoodOneAsItWas) {
  const support::TemporaryFolder folder;
  // A file standing where a parent folder is needed: nothing can be created beneath it, whoever
  // runs the test.
  WriteFileAtomically(folder.Path() / "plain-file", "");
  Desktop desktop(Desktop::Display::Offscreen);
  const auto startIn = [&](const std::filesystem::path& dataFolder) {
    DesktopPlatform devices(desktop, {.dataFolder = dataFolder, .warn = [](const std::string&) {}});
  };

  // Even the superuser may not make a file in /proc, although its permissions let everybody write.
  for (const std::filesystem::path& bad : {folder.Path() / "plain-file" / "data", std::filesystem::path("/proc")}) {
    EXPECT_THAT([&] { startIn(bad); }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the data folder")))
        << bad;
  }

  // Neither "new" nor "data" exists yet, so the start has to create both, or the iteration below
  // throws.
  const std::filesystem::path good = folder.Path() / "new" / "data";
  startIn(good);
  for (const auto& entry : std::filesystem::directory_iterator(good)) {
    EXPECT_THAT(entry.path().filename().string(), Not(StartsWith("."))) << "left behind";
  }
}

TEST(DesktopDevice, AServerOnThisComputerIsAlwaysWithinReach) {
  for (const char* host : {"127.0.0.1:3000", "127.8.9.10", "localhost:80", "[::1]:8080"}) {
    EXPECT_TRUE(DesktopDevice("", "", host).IsNetworkReachable()) << host;
  }
}

}  // namespace
}  // namespace platform
