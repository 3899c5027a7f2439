#include "platform/desktop/process_memory.h"

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>

#include "platform/desktop/kept_pool.h"

namespace platform::desktop {
namespace {

using Clock = std::chrono::steady_clock;

// A window's pictures give back the pixels that they have not shown lately once a second, and the painter frees
// tinted copies and sizes no longer shown all the time. Once the allocator has seen a large block that it mapped on its
// own freed, it serves blocks up to that size from its heaps, so most pixels lie there, and what is freed among them
// stays resident for the process until it is given back: through a battle's busiest turn, tens of megabytes at a
// time (up to 72 MB), and the window's peak was 20 to 30 MB higher without it.
// Given back once a second, it took 1 to 9 ms of a thread of its own; mapping every large block on its own instead
// cost each frame's painting threads a tenth more work (see the heaps' number where the desktop is made).
constexpr std::chrono::seconds kReturnedEvery{1};
// Less is not worth the return's milliseconds, nor the faults that its pages cost when they are used again.
constexpr std::int64_t kWorthReturning = std::int64_t{2} << 20;

std::atomic<bool> isReturning = false;
// When it was last asked for, which only the thread that paints touches.
Clock::time_point lastAsked;
// What the process held beyond what its heaps had in use just after freed memory was last given back: its libraries,
// stacks and the like. Only the thread that gives it back touches it.
std::optional<std::int64_t> beyondTheHeapsAfterReturning;

#ifdef __GLIBC__
std::int64_t BeyondTheHeaps() {
  const struct mallinfo2 heaps = mallinfo2();
  return ResidentBytes() - static_cast<std::int64_t>(heaps.uordblks + heaps.hblkhd);
}
#endif

}  // namespace

std::int64_t ResidentBytes() {
  std::int64_t mappedPages = 0;
  std::int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void ReturnFreedMemoryAside() {
#ifdef __GLIBC__
  static QThreadPool* const pool = NewKeptPool(1);
  const auto now = Clock::now();
  if (now - lastAsked < kReturnedEvery || isReturning.exchange(true)) return;
  lastAsked = now;
  pool->start([] {
    const std::int64_t beyond = BeyondTheHeaps();
    if (!beyondTheHeapsAfterReturning || beyond - *beyondTheHeapsAfterReturning >= kWorthReturning) {
      malloc_trim(0);
      beyondTheHeapsAfterReturning = BeyondTheHeaps();
    }
    isReturning = false;
  });
#endif
}

}  // namespace platform::desktop
