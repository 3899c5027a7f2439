#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The pieces between the separators, empty ones included: there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Texts or numbers with the separator between them.
template <class Range>
std::string Join(const Range& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

// Without the ASCII white space at its ends. The result points into `text`.
std::string_view Trim(std::string_view text);

// Every `from` replaced by `to`.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// Letter case is that of ASCII; other characters stay.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// "True" or "False", as the game stores and logs a flag.
inline std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace engine
