#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace platform {

// The text with each byte that `escapes` picks written as "%XX".
std::string EscapeBytes(std::string_view text, const std::function<bool(char)>& escapes);

// Letters, digits and "-._~", which no address or form needs escaped.
bool IsUnreserved(char character);

// The fields as application/x-www-form-urlencoded, in their order.
std::string FormBody(const Fields& fields);

}  // namespace platform
