/*
 * Measures memory and CPU time from the text files that Linux keeps under /proc. UsageOf takes
 * memory from a process's status file and CPU time from its stat file. DescendantsCpuSeconds first
 * takes a snapshot of the running processes, then follows parent links within it and adds up the
 * matching ones. Nothing is kept between calls, so the cost of a stretch of work is the difference
 * of two readings.
 */
#include "process_usage.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;
// The fields of /proc/PID/stat after the command's closing parenthesis begin at the third, the state; the parent is the
// 4th, and the user and system times are the 14th and 15th.
constexpr int kParentField = 4;
constexpr int kUserTimeField = 14;

double KilobytesField(const std::string& status, const std::string& name) {
  // The colon makes the match end at the field's name. std::stod skips the blanks and stops at the
  // unit, so "VmRSS:   2048 kB" gives 2048 / 1024 = 2.
  const auto at = status.find(name + ":");
  if (at == std::string::npos) return 0;
  return std::stod(status.substr(at + name.size() + 1)) / kKilobytesPerMegabyte;
}

// The fields of a process's stat that a measure needs.
struct Stat {
  std::string name;
  pid_t parent = 0;
  double cpuSeconds = 0;
};

std::optional<Stat> StatOf(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  const auto beforeName = stat.find('(');
  // The last parenthesis is sought because the name may hold some itself: "7 (a) b) S 1" has the
  // name "a) b".
  const auto afterName = stat.rfind(')');
  if (beforeName == std::string::npos || afterName == std::string::npos) return std::nullopt;
  Stat read{.name = stat.substr(beforeName + 1, afterName - beforeName - 1)};
  std::istringstream fields(stat.substr(afterName + 2));
  std::string field;
  fields >> field >> read.parent;
  // Skips fields 5 to 13, so that the next two reads are the user and system times.
  for (int number = kParentField + 1; number < kUserTimeField; ++number) fields >> field;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  // The kernel counts in clock ticks: at 100 a second, 250 user and 50 system ticks make 3
  // seconds.
  read.cpuSeconds = (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return read;
}

double CpuSeconds(pid_t process) {
  const auto stat = StatOf(process);
  return stat ? stat->cpuSeconds : 0;
}

}  // namespace

ProcessUsage UsageOf(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/status");
  const std::string status{std::istreambuf_iterator<char>(file), {}};
  return {.residentMegabytes = KilobytesField(status, "VmRSS"),
          .peakMegabytes = KilobytesField(status, "VmHWM"),
          .cpuSeconds = CpuSeconds(process)};
}

ProcessUsage OwnUsage() { return UsageOf(getpid()); }

double DescendantsCpuSeconds(std::string_view namePrefix) {
  std::map<pid_t, Stat> processes;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t process = std::stoi(name);
    // A process may end between the listing and this read; it then has no stat and is left out.
    if (auto stat = StatOf(process)) processes.emplace(process, std::move(*stat));
  }
  const auto descendsFromUs = [&](pid_t process) {
    // The stats are read one after another, not at one instant, so the bound on depth ends the
    // walk even if reused numbers made the links a loop.
    for (int depth = 0; process > 1 && depth < static_cast<int>(processes.size()); ++depth) {
      const auto found = processes.find(process);
      if (found == processes.end()) return false;
      process = found->second.parent;
      if (process == getpid()) return true;
    }
    return false;
  };
  double seconds = 0;
  for (const auto& [process, stat] : processes) {
    if (stat.name.starts_with(namePrefix) && descendsFromUs(process)) seconds += stat.cpuSeconds;
  }
  return seconds;
}

}  // namespace bench
