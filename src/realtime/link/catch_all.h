#pragma once

#include <functional>
#include <string_view>

#include "engine/prelude.h"

// The log line of a failed operation: the prefix, what went wrong, the separator and where.
struct FailureLine {
  std::string_view prefix;
  Log::Level level = Log::Level::Error;
  std::string_view separator = " Stacktrace: ";
};

// An exception ends the operation alone, and is logged.
void CatchAll(const FailureLine& line, const std::function<void()>& operation);
// An exception is logged, and goes on to the caller.
void LogAndRethrow(const FailureLine& line, const std::function<void()>& operation);
