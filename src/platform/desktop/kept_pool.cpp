/*
 * Makes a Qt thread pool on the heap, caps its workers and returns the bare pointer.
 */
#include "platform/desktop/kept_pool.h"

#include <QThreadPool>

namespace platform::desktop {

QThreadPool* NewKeptPool(int threads) {
  auto* pool = new QThreadPool;
  pool->setMaxThreadCount(threads);
  return pool;
}

}  // namespace platform::desktop
