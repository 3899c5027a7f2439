#pragma once

#include <cstdint>

namespace platform::desktop {

// What the process holds in memory now.
std::int64_t ResidentBytes();

// Gives the system back the memory that the allocator keeps freed, on this thread.
void ReturnFreedMemory();
// The same on a thread of its own, at most once a second, where the process has come to hold a few megabytes more
// beyond what its heaps use than just after the last time. A window asks for it whenever it has painted a frame, when
// the pixels that its pictures gave back are freed and the next frame is awaited.
void ReturnFreedMemoryAside();

}  // namespace platform::desktop
