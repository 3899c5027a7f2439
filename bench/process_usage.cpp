#include "process_usage.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;
// The fields of /proc/PID/stat after the command's closing parenthesis begin at the third; these are the 14th and 15th.
constexpr int kUserTimeField = 14;
constexpr int kFirstFieldAfterName = 3;

double KilobytesField(const std::string& status, const std::string& name) {
  const auto at = status.find(name + ":");
  if (at == std::string::npos) return 0;
  return std::stod(status.substr(at + name.size() + 1)) / kKilobytesPerMegabyte;
}

double CpuSeconds(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  const auto afterName = stat.rfind(')');
  if (afterName == std::string::npos) return 0;
  std::istringstream fields(stat.substr(afterName + 2));
  std::string field;
  for (int number = kFirstFieldAfterName; number < kUserTimeField; ++number) fields >> field;
  double user = 0;
  double system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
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

}  // namespace bench
