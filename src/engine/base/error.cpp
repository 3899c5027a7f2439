/*
 * Records the raw return addresses when a Failure is built and turns them into names only when
 * StackTraceOf is asked for the text.
 */
#include "engine/base/error.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

constexpr int kCallersKept = 10;

std::string Demangle(const char* name) {
  // The demangler allocates with malloc, hence std::free. It returns null for a name it cannot
  // read, which is then given as it stands.
  const std::unique_ptr<char, decltype(&std::free)> plain(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                          &std::free);
  return plain ? plain.get() : name;
}

// A name where the program exports one, else an offset that addr2line can resolve.
std::string Describe(void* caller) {
  Dl_info info{};
  if (dladdr(caller, &info) == 0) return "?";
  if (info.dli_sname) return Demangle(info.dli_sname);
  // Counted from where the module was loaded, so the offset does not change with the load address.
  return fmt::format("+{:#x}", static_cast<char*>(caller) - static_cast<char*>(info.dli_fbase));
}

}  // namespace

Failure::Failure(const std::string& message) : std::runtime_error(message), callers_(kCallersKept) {
  // Shrinks the list to the number of addresses that were really found.
  callers_.resize(backtrace(callers_.data(), kCallersKept));
}

std::string StackTraceOf(const std::exception& error) {
  const auto* failure = dynamic_cast<const Failure*>(&error);
  if (!failure) return "  " + TypeName(typeid(error));
  std::string trace;
  // Entry 0 is the Failure constructor itself, so the trace begins with its caller.
  for (std::size_t i = 1; i < failure->callers_.size(); ++i) {
    trace += fmt::format("{}  at {}", i > 1 ? "\n" : "", Describe(failure->callers_[i]));
  }
  return trace;
}

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

}  // namespace engine
