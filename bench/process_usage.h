#pragma once

#include <sys/types.h>

#include <string_view>

namespace bench {

// What the kernel says a process uses. Zero where it cannot be read.
struct ProcessUsage {
  double residentMegabytes = 0;  // Now.
  double peakMegabytes = 0;      // The most it has held since it began.
  double cpuSeconds = 0;         // In user and system mode, all of its threads.
};

ProcessUsage UsageOf(pid_t process);
ProcessUsage OwnUsage();
// The CPU seconds of this process's descendants whose name begins so, such as the browser's, all told.
double DescendantsCpuSeconds(std::string_view namePrefix);

}  // namespace bench
