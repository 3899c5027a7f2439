/*
 * Percent-escapes text byte by byte and joins fields into a form body, escaping names and values
 * separately so that their own '&' and '=' cannot be taken for separators.
 */
#include "platform/form.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

std::string FormText(std::string_view text) {
  // Spaces pass through here to become '+' below. A '+' in the text is "%2B" by then, so "a b+c"
  // gives "a+b%2Bc".
  std::string encoded = EscapeBytes(text, [](char c) { return c != ' ' && !IsUnreserved(c); });
  std::ranges::replace(encoded, ' ', '+');
  return encoded;
}

}  // namespace

std::string EscapeBytes(std::string_view text, const std::function<bool(char)>& escapes) {
  std::string encoded;
  for (const char byte : text) {
    if (escapes(byte)) {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    } else {
      encoded += byte;
    }
  }
  return encoded;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string FormBody(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += FormText(name) + '=' + FormText(value);
  }
  return body;
}

}  // namespace platform
