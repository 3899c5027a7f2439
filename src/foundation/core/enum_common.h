#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/error.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

// Enumerations to and from text. They are declared with BOOST_DEFINE_ENUM_CLASS or described by BOOST_DESCRIBE_ENUM.
namespace EnumCommon {

// Takes a member's name, or any decimal number as the value. On failure the result is the zero value.
template <class T>
bool TryParse(std::string_view text, bool ignoreCase, T& result) {
  const auto word = engine::Trim(text);
  std::optional<T> found;
  if (const auto number = engine::TryParseInt(word)) found = static_cast<T>(*number);
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto member) {
    if (!found && (ignoreCase ? engine::EqualsIgnoreCase(word, member.name) : word == member.name))
      found = member.value;
  });
  result = found.value_or(T{});
  return found.has_value();
}

template <class T>
bool TryParse(std::string_view text, T& result) {
  return TryParse(text, true, result);
}

template <class T>
T Parse(std::string_view text, bool ignoreCase = true) {
  T result{};
  if (TryParse(text, ignoreCase, result)) return result;
  throw engine::Failure(fmt::format("\"{}\" is no {}", text, engine::TypeName(typeid(T))));
}

// The member's name; for any other value, its number.
template <class T>
std::string ToString(T value) {
  const char* name = nullptr;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto member) {
    if (!name && member.value == value) name = member.name;
  });
  return name ? name : std::to_string(static_cast<int>(value));
}

}  // namespace EnumCommon
