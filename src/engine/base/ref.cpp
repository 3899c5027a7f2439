/*
 * Keeps the throw out of line, so ref.h need not include error.h.
 */
#include "engine/base/ref.h"

#include "engine/base/error.h"

namespace engine {

void ThrowEmptyHandle(const std::type_info& pointerType) {
  throw Failure(fmt::format("An empty or destroyed {} was used", TypeName(pointerType)));
}

}  // namespace engine
