/*
 * Runs an operation and logs a `std::exception` that leaves it, which then either ends there or
 * goes on to the caller. Anything else thrown passes through unlogged.
 */
#include "realtime/link/catch_all.h"

namespace {

void Write(const FailureLine& line, const std::exception& error) {
  Log::Write(line.level, fmt::format("{}{}{}{}", line.prefix, error.what(), line.separator, StackTraceOf(error)));
}

}  // namespace

void CatchAll(const FailureLine& line, const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    Write(line, error);
  }
}

void LogAndRethrow(const FailureLine& line, const std::function<void()>& operation) {
  try {
    operation();
  } catch (const std::exception& error) {
    Write(line, error);
    throw;
  }
}
