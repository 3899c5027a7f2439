/*
 * Throws the errors for the checks in absent.h, whose templates thus need no error header of their
 * own.
 */
#include "foundation/records/absent.h"

#include "engine/base/error.h"

namespace records {

void ThrowAbsent(const std::type_info& type) {
  throw engine::Failure(fmt::format("An absent {} was used", engine::TypeName(type)));
}

void ThrowBadIndex(std::ptrdiff_t index, std::size_t size) {
  throw engine::Failure(fmt::format("Index {} is outside an array of {}", index, size));
}

}  // namespace records
