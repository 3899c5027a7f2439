#include "platform/desktop/desktop_device.h"

#include <malloc.h>

#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QUrl>
#include <algorithm>
#include <ctime>

#include "platform/desktop/process_memory.h"
#include "platform/desktop/qt_conversions.h"
#include "platform/local/ids.h"

namespace platform {
namespace {

constexpr std::chrono::seconds kNetworkLookInterval{2};

bool IsThisComputer(const std::string& hostAndPort) {
  const QString host = QUrl("http://" + desktop::ToQt(hostAndPort)).host();
  return host == "localhost" || QHostAddress(host).isLoopback();
}

bool LeadsOutside(const QNetworkInterface& link) {
  const auto flags = link.flags();
  return flags.testFlag(QNetworkInterface::IsRunning) && !flags.testFlag(QNetworkInterface::IsLoopBack) &&
         !link.addressEntries().isEmpty();
}

}  // namespace

DesktopDevice::DesktopDevice(std::filesystem::path dataFolder, std::filesystem::path builtinFolder,
                             const std::string& serverHost)
    : dataFolder_(std::move(dataFolder)),
      builtinFolder_(std::move(builtinFolder)),
      serverIsLocal_(IsThisComputer(serverHost)) {}

std::string DesktopDevice::UniqueId() { return LastingId(dataFolder_ / "device-id"); }
std::string DesktopDevice::Model() const { return "Linux Desktop"; }
std::string DesktopDevice::OperatingSystem() const { return "Android OS 9.0 / API-28"; }
std::chrono::system_clock::time_point DesktopDevice::Now() const { return std::chrono::system_clock::now(); }

bool DesktopDevice::IsNetworkReachable() const {
  if (serverIsLocal_) return true;
  if (const auto now = std::chrono::steady_clock::now(); now >= nextNetworkLook_) {
    nextNetworkLook_ = now + kNetworkLookInterval;
    networkUp_ = std::ranges::any_of(QNetworkInterface::allInterfaces(), LeadsOutside);
  }
  return networkUp_;
}

ProcessUsage DesktopDevice::Usage() const {
  const struct mallinfo2 heap = mallinfo2();
  return {.residentBytes = desktop::ResidentBytes(),
          .heapUsedBytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
          .heapTotalBytes = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
          .cpuSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC};
}

// The allocator keeps what a scene freed for later use, scattered among what is still in use, so the resident size
// after a scene change would depend on how the last one's memory happened to be laid out.
void DesktopDevice::ReturnFreedMemory() { desktop::ReturnFreedMemory(); }

// Addresses come from pages, and the desktop would open or run a "file:" one.
void DesktopDevice::OpenInBrowser(const std::string& url) {
  const QUrl address(desktop::ToQt(url));
  if (QStringList{"http", "https", "mailto"}.contains(address.scheme())) {
    QDesktopServices::openUrl(address);
  } else {
    qWarning("Not a web address, so not opened: %s", address.toEncoded().constData());
  }
}

}  // namespace platform
