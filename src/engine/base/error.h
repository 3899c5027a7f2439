#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/log.h"

namespace engine {

// An exception that remembers where it was raised.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message);

 private:
  friend std::string StackTraceOf(const std::exception&);
  std::vector<void*> callers_;
};

// Where a Failure was raised, one caller to a line; for any other exception, its type.
std::string StackTraceOf(const std::exception& error);

// A type's name as the code spells it.
std::string TypeName(const std::type_info& type);

// Runs `action` so that an exception ends it alone, and is logged.
template <class Action>
void Contained(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace engine
