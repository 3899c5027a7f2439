#pragma once

#include <sys/types.h>

namespace bench {

// What the kernel says a process uses. Zero where it cannot be read.
struct ProcessUsage {
  double residentMegabytes = 0;  // Now.
  double peakMegabytes = 0;      // The most it has held since it began.
  double cpuSeconds = 0;         // In user and system mode, all of its threads.
};

ProcessUsage UsageOf(pid_t process);
ProcessUsage OwnUsage();

}  // namespace bench
