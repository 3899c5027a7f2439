/*
 * Converts numbers to and from text with conversions that ignore the locale. The Try functions
 * hold the rules and return nothing on bad text; the throwing ones wrap them and quote the text in
 * the error. Decimal text first loses its group separators and then goes through the same strict
 * reader as whole numbers.
 */
#include "engine/text/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, instead of
  // reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text left over after the number is an error too: "12px" stops at the p.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Group separators count only after a digit and before the fraction.
std::string WithoutGroupSeparators(std::string_view text) {
  const std::size_t firstDigit = text.find_first_of("0123456789");
  const std::size_t wholeEnd = text.find_first_of(".eE");
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "1,200.5" becomes "1200.5", while ",5" and "1.5,0" keep their comma and fail later. Without
    // a point or exponent wholeEnd is npos, which lies beyond every comma.
    if (text[i] != ',' || i < firstDigit || i > wholeEnd) plain += text[i];
  }
  return plain;
}

template <class Number>
std::optional<Number> ParseDecimal(std::string_view text) {
  const std::optional<Number> value = ParseWhole<Number>(WithoutGroupSeparators(text));
  // std::from_chars also reads "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

template <class Number>
Number Required(std::optional<Number> value, std::string_view text, std::string_view kind) {
  if (!value) throw Failure(fmt::format("\"{}\" is not {}", text, kind));
  return *value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseDecimal<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ParseDecimal<double>(text); }

int ParseInt(std::string_view text) { return Required(TryParseInt(text), text, "a 32-bit integer"); }
std::int64_t ParseInt64(std::string_view text) { return Required(TryParseInt64(text), text, "a 64-bit integer"); }
float ParseFloat(std::string_view text) { return Required(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Required(TryParseDouble(text), text, "a number"); }

std::string FloatText(float value) {
  if (value == 0) return "0";  // Not "-0".
  char digits[64];             // The longest float, the smallest negative one, takes 48.
  return {digits, std::to_chars(digits, std::end(digits), value, std::chars_format::fixed).ptr};
}

std::string DoubleText(double value) { return value == 0 ? "0" : fmt::format("{:.15G}", value); }

std::string WithThousands(std::int64_t value) {
  constexpr int kGroup = 3;
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // For -1234567 commas go in at 5 and then at 2, giving "-1,234,567". Working from the right
  // keeps the positions still to come valid, and stopping at firstDigit prevents "-,123".
  for (int at = static_cast<int>(text.size()) - kGroup; at > firstDigit; at -= kGroup) text.insert(at, ",");
  return text;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

int RoundToInt(double value) { return TruncateToInt(RoundHalfEven(value)); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or a value outside the range of int is undefined, so both are dealt with first:
  // 3e9 gives 2147483647.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
