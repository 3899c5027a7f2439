/*
 * Gathers the desktop implementations of the game's services into one block and owns it for one
 * run. The data folder is found, made and probed first; then the devices are built from it, the
 * launch options and the window. Services hands out references into that block, so nothing got
 * from it may be used once the platform is gone.
 */
#include "platform/desktop/desktop_platform.h"

#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <QStandardPaths>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/openal_audio.h"
#include "platform/desktop/qt_fonts.h"
#include "platform/desktop/qt_http.h"
#include "platform/desktop/qt_images.h"
#include "platform/desktop/qt_web_sockets.h"
#include "platform/desktop/qt_web_views.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_push.h"
#include "platform/local/local_store.h"
#include "platform/preferences.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Permissions alone do not tell: the superuser passes every check, yet some file systems take no new file from anyone.
std::error_code TryToWriteIn(const fs::path& folder) {
  // mkstemp writes a free name over the six X's in place, so the string must be mutable, and
  // unlink then removes the file under that new name.
  std::string probe = (folder / ".probe-XXXXXX").string();
  const int file = mkstemp(probe.data());
  if (file < 0) return {errno, std::generic_category()};
  close(file);
  unlink(probe.c_str());
  return {};
}

fs::path UsableDataFolder(const Launch& options) {
  const fs::path userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  const fs::path folder = options.dataFolder.value_or(userData / "vexa");
  std::error_code error;
  fs::create_directories(folder, error);
  // Listing and entering are checked here, writing by the probe below. Each step runs only if
  // those before it succeeded, so the message tells the first failure.
  if (!error && access(folder.c_str(), R_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (!error) error = TryToWriteIn(folder);
  if (error) {
    throw std::runtime_error(fmt::format("cannot use the data folder \"{}\": {}", folder.string(), error.message()));
  }
  return fs::absolute(folder);
}

std::optional<QSize> WindowSize(const Launch& options) {
  if (!options.windowSize) return std::nullopt;
  return QSize(options.windowSize->x, options.windowSize->y);
}

// The build puts it beside the program.
fs::path ContentFolder() { return fs::read_symlink("/proc/self/exe").parent_path() / "content"; }

}  // namespace

// Members are built in the order declared and destroyed in reverse. The window has to stand above
// webViews, and both above remote, since the later ones are built from the earlier.
struct DesktopPlatform::Devices {
  Devices(Desktop& desktop, const Launch& options, const fs::path& dataFolder)
      : preferences(dataFolder / "preferences", options.warn),
        device(dataFolder, ContentFolder() / "builtin", options.serverHost),
        store(dataFolder, options.warn),
        push(dataFolder),
        images(!desktop.IsOffscreen()),
        window(WindowSize(options), !desktop.IsOffscreen()),
        webViews(window),
        remote(desktop, window, webViews) {}

  Preferences preferences;
  DesktopDevice device;
  LocalStore store;
  LocalPush push;
  LocalAnalytics analytics;
  OpenAlAudio audio;
  QtHttp http;
  QtWebSockets webSockets;
  desktop::QtFonts fonts;
  desktop::QtImages images;
  desktop::GameWindow window;
  desktop::QtWebViews webViews;
  RemoteControl remote;
};

// The folder is settled before Devices is built, so an unusable one throws before a window opens.
DesktopPlatform::DesktopPlatform(Desktop& desktop, const Launch& options)
    : devices_(std::make_unique<Devices>(desktop, options, UsableDataFolder(options))) {}

// The unique_ptr needs the complete Devices to delete it, so this is defined below that type.
DesktopPlatform::~DesktopPlatform() = default;

Services DesktopPlatform::Services() {
  Devices& all = *devices_;
  return {all.window,   all.fonts,       all.images, all.audio, all.http, all.webSockets,
          all.webViews, all.preferences, all.device, all.store, all.push, all.analytics};
}

RemoteControl& DesktopPlatform::Remote() { return devices_->remote; }

}  // namespace platform
