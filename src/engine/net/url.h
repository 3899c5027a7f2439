#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http.h"

namespace engine {

// For a value inside an address: every byte but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

// Only the given characters become "%XX".
std::string PercentEncodeOnly(std::string_view text, std::string_view characters);

// The ASCII characters that mean something in an address become "%XX"; spaces and other scripts stay.
std::string PercentEncodeReserved(std::string_view text);

// For a whole address: spaces, control characters and all that is not ASCII become "%XX". Doing it twice is harmless.
std::string EncodeAddress(std::string_view address);

// "a=1&b=x+y": a form's body, in the fields' order.
std::string EncodeForm(const platform::Fields& fields);

// Reads "%XX" as a byte, "%uXXXX" as a UTF-16 unit and "+" as a space. A "%" that starts neither stays, and what is not
// valid text becomes U+FFFD.
std::string UrlDecode(std::string_view text);

// The fields of a form's body or of a query.
platform::Fields DecodeForm(std::string_view text);

// An absolute address, in its pieces. They are not decoded.
struct Url {
  std::string scheme;       // Lower case.
  std::string host;         // Lower case, without any "user@".
  std::optional<int> port;  // Only when it is written.
  std::string path;         // At least "/".
  std::string query;        // Without the "?" and any "#fragment".

  // Nothing unless the text reads "scheme://host...".
  static std::optional<Url> Parse(std::string_view text);

  // "scheme://host[:port]", without the scheme's default port, as a browser writes it.
  std::string Origin() const;
};

// Whether both are addresses, and of one scheme, host and port.
bool SameOrigin(std::string_view a, std::string_view b);

}  // namespace engine
