#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// What the process is using, for the performance overlays.
struct ProcessUsage {
  std::int64_t residentBytes = 0;
  std::int64_t heapUsedBytes = 0;
  std::int64_t heapTotalBytes = 0;
  double cpuSeconds = 0;
};

// The machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  // Random, and the same for as long as the data folder lasts.
  virtual std::string UniqueId() = 0;
  virtual std::string Model() const = 0;
  // Reads like a phone's, version number included.
  virtual std::string OperatingSystem() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  virtual std::chrono::system_clock::time_point Now() const = 0;
  virtual ProcessUsage Usage() const = 0;
  // Gives back to the system the memory that the process has freed but still holds, as after a scene has gone.
  virtual void ReturnFreedMemory() = 0;

  // Where the game keeps its files.
  virtual std::filesystem::path DataFolder() const = 0;
  // Where the built-in images, clips and texts lie.
  virtual std::filesystem::path BuiltinFolder() const = 0;

  virtual void OpenInBrowser(const std::string& url) = 0;
};

}  // namespace platform
