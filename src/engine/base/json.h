#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The JSON object model. It keeps keys in insertion order, which matters on the wire. A file that works on values
// includes <nlohmann/json.hpp> as well.
using Json = nlohmann::ordered_json;

}  // namespace engine
