#pragma once

class QThreadPool;

namespace platform::desktop {

// A pool of at most `threads` workers that lives to the end of the program: it is never deleted, since its threads
// are idle by then and a static destructor would wait for them.
QThreadPool* NewKeptPool(int threads);

}  // namespace platform::desktop
